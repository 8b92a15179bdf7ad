/*
 * Turns pointer callbacks into stream events, and times each press so that a long press can take
 * the place of the click.
 */
#include "Engine/Input/EventTrigger.h"

#include "Core/FrameLoop.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(EventTrigger);

void EventTrigger::OnPointerDown(const PointerEvent& event) {
  wasLongPress_ = false;
  Loop().Timer(holdSeconds_, TimeMode::Unscaled).Subscribe(holding_.Renew(), [this, event] {
    // Without a subscriber this stays false, so a click still follows however long the hold.
    wasLongPress_ = longPress_.SubscriberCount() > 0;
    longPress_.OnNext(event);
  });
  down_.OnNext(event);
}

void EventTrigger::OnPointerUp(const PointerEvent& event) {
  holding_.Clear();
  up_.OnNext(event);
}

void EventTrigger::OnPointerClick(const PointerEvent& event) {
  if (!wasLongPress_) click_.OnNext(event);
}

bool EventTrigger::WantsDrag(const PointerEvent&) const {
  return dragBegun_.SubscriberCount() + dragged_.SubscriberCount() + dragEnded_.SubscriberCount() > 0;
}

void EventTrigger::OnBeginDrag(const PointerEvent& event) {
  // Once a drag begins, the hold no longer counts as a long press.
  holding_.Clear();
  dragBegun_.OnNext(event);
}

}  // namespace Vorlan::Engine

/*
 * Turns a held pointer into repeated events, and gives the press up to the surrounding list once
 * the pointer moves too far. The shared base records the press, and each button's `Update` reads
 * that state to decide whether to emit. Release, drag and disabling end the press through the same
 * flag. The blocker acts on the list's side, and drops its block when the drag ends.
 */
#include "App/Behaviours/LongPressButton.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollView.h"

namespace Vorlan::App::Behaviours {

using namespace Engine;

VORLAN_COMPONENT(LongPressButton);
VORLAN_COMPONENT(LoopScrollLongPressButton);
VORLAN_COMPONENT(ScrollButtonBlocker);
VORLAN_COMPONENT(LoopScrollButtonBlocker);

void RepeatingPress::OnPointerDown(const PointerEvent& event) {
  isPressed_ = true;
  heldSeconds_ = 0;
  dragStartPoint_ = event.position;
}

void RepeatingPress::OnPointerUp(const PointerEvent&) {
  // The exchange stands first so that the flag is cleared on every release, and before subscribers
  // run.
  if (std::exchange(isPressed_, false) || ReportsEveryRelease()) longPressEnd_.OnNext();
}

// The list gets the drag for good: were it forwarded, it would be lost when this cell scrolls out of sight and is recycled.
void RepeatingPress::OnDrag(const PointerEvent& event) {
  if (Distance(event.position, dragStartPoint_) <= dragThreshold_) return;
  isPressed_ = false;
  const auto wantsIt = [&](IDragHandler& handler) { return handler.WantsDrag(event); };
  SceneObject* list = EventSystem::FindHandler<IDragHandler>(Object().Parent(), wantsIt);
  // The press is over even when no list wants the drag.
  if (!list) return;
  if (list->GetComponent<ScrollView>()) list->GetOrAddComponent<ScrollButtonBlocker>();
  GetStage().Events().PassDrag(event, *list);
}

void LongPressButton::Update() {
  if (!isPressed_) return;
  const FrameLoop& loop = Loop();
  if (heldSeconds_ < beginLongTouchStartTime_) {
    // A frame either counts or emits, so the first event comes no sooner than the frame after the
    // start time is reached.
    heldSeconds_ += loop.DeltaTime();
  } else if (nextPressActionTime_ < loop.UnscaledTime()) {
    nextPressActionTime_ = loop.UnscaledTime() + IntervalAction;
    longPress_.OnNext();
  }
}

void LoopScrollLongPressButton::OnPointerDown(const PointerEvent& event) {
  RepeatingPress::OnPointerDown(event);
  intervalElapsed_ = 0;
}

void LoopScrollLongPressButton::Update() {
  if (!isPressed_) return;
  const float seconds = Loop().DeltaTime();
  heldSeconds_ += seconds;
  if (heldSeconds_ < DefaultHoldSeconds) return;
  // A frame of 0.035 seconds emits three times and carries 0.005 over. `isPressed_` is tested
  // again each round because a subscriber may end the press.
  for (intervalElapsed_ += seconds; isPressed_ && intervalElapsed_ >= IntervalAction; intervalElapsed_ -= IntervalAction)
    longPress_.OnNext();
}

SceneObject& ScrollButtonBlocker::Content() const { return Object().Require<ScrollView>().Content(); }

void ScrollButtonBlocker::ChangeBlock(bool isBlocked) {
  isBlocked_ = isBlocked;
  Content().GetOrAddComponent<CanvasGroup>().SetBlocksRaycasts(!isBlocked);
}

void ScrollButtonBlocker::OnDrag(const PointerEvent&) {
  // Measures how far the content has moved, not the pointer. Once blocked, the test is skipped
  // until `Unblock`.
  if (!isBlocked_ && Distance(Content().AnchoredPosition(), startPoint_) >= dragThreshold_) ChangeBlock(true);
}

void ScrollButtonBlocker::Unblock() {
  if (isBlocked_) ChangeBlock(false);
}

}  // namespace Vorlan::App::Behaviours

/*
 * Turns the polled pointer into gesture events through two flags: a press sets isPointerDown_, too
 * much movement swaps it for isPointerDrag_, and a release clears whichever is set. The order of
 * the steps in Poll matters, since the begin, move and end of a drag can all fall in one frame.
 * Dispatch offers an event to the hit object's component and then to the stream.
 */
#include "Presentation/InGame/View/Input/InGameInputManager.h"

#include <cmath>

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(InGameInputManager);

void InGameInputManager::Construct(const App::Input::IInputModule& inputModule) {
  // Must be set before the loop subscription, because Poll dereferences it without a check.
  inputModule_ = &inputModule;
  Loop().OnUpdate().Subscribe(lifetime_, [this] { Poll(); });
}

void InGameInputManager::Poll() {
  if (!enabled_.Value() || !GetStage().HasEvents()) return;
  const App::Input::IInputModule& input = *inputModule_;

  onOverUI_.OnNext(input.IsOverUI());

  if (input.GetPointerDown()) {
    pointerDownTime_ = 0;
    isPointerDown_ = true;
    pointerDownPosition_ = input.GetPointerPosition();
    Dispatch(onPointerDown_, EventAt(pointerDownPosition_), &IInGameInputPointerDownHandler::OnPointerDown);
  }

  const bool isUp = input.GetPointerUp();
  // A release seen in this frame is left to the steps below, which finish the gesture normally.
  if ((isPointerDown_ || isPointerDrag_) && !isUp && !input.IsPointerHeld()) Abandon();

  if (isPointerDown_) {
    pointerDownTime_ += Loop().DeltaTime();
    // The time keeps growing, so this repeats on each frame while the touch is held without
    // becoming a drag.
    if (pointerDownTime_ > LongTouchTime) {
      Dispatch(onLongTouch_, EventAt(input.GetPointerPosition()), &IInGameInputLongTouchHandler::OnLongTouch);
    }
    const Vector3 position = input.GetPointerPosition();
    // The axes are tested separately: a move of 20 in x and 20 in y is about 28 pixels long, yet
    // is no drag.
    if (std::abs(position.x - pointerDownPosition_.x) > DragThreshold ||
        std::abs(position.y - pointerDownPosition_.y) > DragThreshold) {
      // Clearing this flag means that the release ends the drag and sends neither a click nor a
      // pointer-up.
      isPointerDown_ = false;
      isPointerDrag_ = true;
      Dispatch(onBeginDrag_, EventAt(position), &IInGameDragHandler::OnBeginDrag);
    }
  }

  if (isPointerDrag_) Dispatch(onDrag_, EventAt(input.GetPointerPosition()), &IInGameDragHandler::OnDrag);

  if (isUp && isPointerDrag_) {
    isPointerDrag_ = false;
    Dispatch(onEndDrag_, EventAt(input.GetPointerPosition()), &IInGameDragHandler::OnEndDrag);
  }

  if (isUp && isPointerDown_) {
    isPointerDown_ = false;
    const Engine::PointerEvent event = EventAt(input.GetPointerPosition());
    // A hold of 1.2 seconds gives a pointer-up without a click. When both are sent, the click
    // comes first.
    if (pointerDownTime_ <= LongTouchTime) Dispatch(onClick_, event, &IInGameInputClickHandler::OnClick);
    Dispatch(onPointerUp_, event, &IInGameInputPointerUpHandler::OnPointerUp);
  }

  onUpdate_.OnNext(EventAt(input.GetPointerPosition()));
}

void InGameInputManager::Abandon() {
  isPointerDown_ = false;
  if (std::exchange(isPointerDrag_, false)) {
    Engine::PointerEvent event;
    event.position = inputModule_->GetPointerPosition().XY();
    onEndDrag_.OnNext(event);
  }
}

Engine::PointerEvent InGameInputManager::EventAt(Vector3 position) const {
  Engine::PointerEvent event;
  event.position = position.XY();
  event.pressPosition = pointerDownPosition_.XY();
  for (const Engine::RaycastHit& hit : GetStage().Events().RaycastAll(event.position)) {
    // The highest sorting order wins and a tie keeps the earlier hit: with orders 3, 5 and 5, the
    // second is chosen.
    if (!event.hit.object || hit.sortingOrder > event.hit.sortingOrder) event.hit = hit;
  }
  return event;
}

// Handler is deduced from the member pointer, which thereby also selects the component type to
// look up. With no hit or no such component, the stream still gets the event.
template <class Handler>
void InGameInputManager::Dispatch(Subject<Engine::PointerEvent>& subject, const Engine::PointerEvent& event,
                                  void (Handler::*handle)(const Engine::PointerEvent&)) {
  if (Engine::SceneObject* hit = event.hit.object.Get()) {
    if (auto* handler = hit->GetComponent<Handler>()) Contain([&] { (handler->*handle)(event); });
  }
  subject.OnNext(event);
}

}  // namespace Vorlan::Presentation::InGame::View

/*
 * Turns each frame's touches, wheel and keys into calls on scene objects. Process advances the
 * input first, then takes each touch through Begin, Move and End, which share one Press per finger
 * in presses_, and after that serves the wheel and the focused component. Presses and focus are
 * kept as handles and checked before use, since handlers may change the scene between calls.
 */
#include "Engine/Input/EventSystem.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Engine/Input/Raycaster.h"

namespace Vorlan::Engine {

EventSystem::EventSystem(const FrameLoop& loop) : loop_(loop) {
  loop.OnFrameStart().Subscribe(lifetime_, [this] { Process(); });
}

EventSystem::~EventSystem() { SetFocus(nullptr); }

void EventSystem::AddFilter(Lifetime& lifetime, std::function<bool(SceneObject&)> accepts) {
  // Filters whose lifetime has ended are cleared out only here; until then Accepts passes over
  // them.
  std::erase_if(filters_, [](const Filter& filter) { return !filter.token.IsAlive(); });
  filters_.push_back({lifetime.Watch(), std::move(accepts)});
}

bool EventSystem::Accepts(SceneObject* hit) const {
  // A press on nothing is let through, so that it can still take the focus away.
  if (!hit) return true;
  SceneObject* handler = FindHandler<IPressHandler>(hit);
  return std::all_of(filters_.begin(), filters_.end(),
                     [&](const Filter& filter) { return !filter.token.IsAlive() || filter.accepts(handler ? *handler : *hit); });
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 screenPoint) const { return Raycaster::CastAll(screenPoint); }

RaycastHit EventSystem::Raycast(Vector2 screenPoint) const { return Raycaster::CastTop(screenPoint); }

void EventSystem::SetFocus(IFocusable* focus) {
  // The new focus is in place before the old one hears of its loss. Setting the same focus again
  // notifies nobody.
  const Handle<IFocusable> former = std::exchange(focus_, focus);
  if (former && former.Get() != focus) former->OnFocusLost();
}

void EventSystem::Process() {
  input_.Advance();
  for (const Touch& touch : input_.Touches()) {
    if (!enabled_ || touch.phase == TouchPhase::Canceled) {
      End(touch.finger, false);
    } else if (touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (const auto press = presses_.find(touch.finger); press != presses_.end()) {
      Move(press->second, touch);
      if (touch.phase == TouchPhase::Ended) End(touch.finger, true);
    }
  }
  if (!enabled_) return;
  TurnWheel();
  DeliverKeyboard();
}

void EventSystem::Begin(const Touch& touch) {
  const RaycastHit hit = Raycast(touch.position);
  if (!Accepts(hit.object.Get())) return;
  // Dropped before OnPointerDown goes out, so a handler that takes the focus there keeps it.
  if (focus_ && (!hit.object || hit.object->GetComponentInParent<IFocusable>() != focus_.Get())) SetFocus(nullptr);

  const Handle<SceneObject> pressed = FindHandler<IPressHandler>(hit.object.Get());
  const double now = loop_.UnscaledTime();
  // Each press is timed against the one before: on one object at 1.0, 1.2 and 1.6 seconds the
  // counts are 1, 2 and 1.
  clickCount_ = pressed && pressed == lastPressed_ && now - lastPressTime_ < DoubleClickSeconds ? clickCount_ + 1 : 1;
  lastPressed_ = pressed;
  lastPressTime_ = now;

  const PointerEvent event{
      .position = touch.position, .pressPosition = touch.position, .hit = hit, .finger = touch.finger, .clickCount = clickCount_};
  // The entry must exist before the handler runs, because PassDrag looks it up by finger.
  presses_[touch.finger] = {.event = event, .hit = hit.object, .pressed = pressed};
  Send(pressed.Get(), &IPressHandler::OnPointerDown, event);
}

void EventSystem::Move(Press& press, const Touch& touch) {
  PointerEvent& event = press.event;
  event.position = touch.position;
  event.delta = touch.delta;
  if (touch.phase == TouchPhase::Stationary) return;
  event.hit = Raycast(touch.position);

  // Reaching the threshold counts, as 6 across and 8 up do. Handlers are asked just once per
  // press, starting from the object first hit, not the one now under the finger.
  if (!press.moved && Distance(event.position, event.pressPosition) >= DragThreshold) {
    press.moved = true;
    const auto wantsIt = [&](IDragHandler& handler) { return handler.WantsDrag(event); };
    if (SceneObject* target = FindHandler<IDragHandler>(press.hit.Get(), wantsIt)) PassDrag(event, *target);
  }
  if (touch.delta != Vector2{}) Send(press.dragged.Get(), &IDragHandler::OnDrag, event);
}

void EventSystem::PassDrag(const PointerEvent& event, SceneObject& target) {
  Press& press = presses_.at(event.finger);
  press.dragged = target;
  // A drag that goes to another object releases the pressed one at once, without a click.
  if (press.dragged != press.pressed) Send(std::exchange(press.pressed, {}).Get(), &IPressHandler::OnPointerUp, event);
  Send(press.dragged.Get(), &IDragHandler::OnBeginDrag, event);
}

void EventSystem::End(int finger, bool released) {
  // Taken out first, so a finger without a press is ignored and the press ends once.
  const auto entry = presses_.extract(finger);
  if (entry.empty()) return;
  const Press& press = entry.mapped();
  SceneObject* under = press.event.hit.object.Get();
  // Decided before OnPointerUp, whose handlers may alter the scene. The filters are asked again,
  // as one may have been added during the press.
  const bool isClick = released && !press.dragged && FindHandler<IPressHandler>(under) == press.pressed.Get() && Accepts(under);
  Send(press.pressed.Get(), &IPressHandler::OnPointerUp, press.event);
  if (isClick) Send(press.pressed.Get(), &IPressHandler::OnPointerClick, press.event);
  Send(press.dragged.Get(), &IDragHandler::OnEndDrag, press.event);
}

void EventSystem::TurnWheel() {
  if (input_.WheelDelta() == Vector2{}) return;
  const PointerEvent event{
      .position = input_.PointerPosition(), .wheel = input_.WheelDelta(), .hit = Raycast(input_.PointerPosition())};
  if (Accepts(event.hit.object.Get())) Bubble(event.hit.object.Get(), &IWheelHandler::OnWheel, event);
}

void EventSystem::DeliverKeyboard() {
  if (!focus_) return;
  for (const KeyboardEvent& event : std::exchange(input_.keyboard_, {})) {
    // Checked for each event, since handling one may drop or move the focus.
    if (focus_) Contain([&] { focus_->OnKeyboard(event); });
  }
}

}  // namespace Vorlan::Engine

/*
 * Answers the questions about the pointer from the event system's touches, in two ways. The touch
 * module asks for the first touch anew in each query, and says no or zero when there is none. The
 * mouse module searches the touches for finger 0, but takes its position, and with it the test for
 * the interface, from the pointer itself, so these two need no touch.
 */
#include "App/Input/InputModules.h"

#include <algorithm>

#include "Engine/Input/EventSystem.h"

namespace Vorlan::App::Input {

using Engine::EventSystem;
using Engine::Touch;
using Engine::TouchPhase;

namespace {

// The phase is captured by value, because the returned test outlives this call.
auto InPhase(TouchPhase phase) {
  return [phase](const Touch& touch) { return touch.phase == phase; };
}

}  // namespace

bool InputTouchModule::GetPointerDown() const { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }

bool InputTouchModule::GetPointerUp() const { return FirstTouch() && FirstTouch()->phase == TouchPhase::Ended; }

bool InputTouchModule::IsPointerHeld() const { return FirstTouch() && !FirstTouch()->IsOver(); }

Vector3 InputTouchModule::GetPointerPosition() const { return FirstTouch() ? Vector3::From(FirstTouch()->position) : Vector3(); }

bool InputTouchModule::IsOverUI() const { return FirstTouch() && events_.IsOverUi(FirstTouch()->position); }

template <class Test>
bool InputMouseModule::IsMouseButton(Test test) const {
  const auto touches = events_.GetInput().Touches();
  // When finger 0 has no touch, the test is never run and the answer is false.
  return std::any_of(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.finger == 0 && test(touch); });
}

bool InputMouseModule::GetPointerDown() const { return IsMouseButton(InPhase(TouchPhase::Began)); }

bool InputMouseModule::GetPointerUp() const { return IsMouseButton(InPhase(TouchPhase::Ended)); }

bool InputMouseModule::IsPointerHeld() const {
  return IsMouseButton([](const Touch& touch) { return !touch.IsOver(); });
}

Vector3 InputMouseModule::GetPointerPosition() const { return Vector3::From(events_.GetInput().PointerPosition()); }

bool InputMouseModule::IsOverUI() const { return events_.IsOverUi(GetPointerPosition().XY()); }

}  // namespace Vorlan::App::Input

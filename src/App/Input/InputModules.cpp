#include "App/Input/InputModules.h"

#include <algorithm>

#include "Engine/Input/EventSystem.h"

namespace Vorlan::App::Input {

using Engine::EventSystem;
using Engine::Touch;
using Engine::TouchPhase;

namespace {

const Touch* FirstTouch() { return Engine::Input::Current().FirstTouch(); }

template <class Test>
bool IsMouseButton(Test test) {
  const auto touches = Engine::Input::Current().Touches();
  return std::any_of(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.finger == 0 && test(touch); });
}

bool IsMouseButton(TouchPhase phase) {
  return IsMouseButton([phase](const Touch& touch) { return touch.phase == phase; });
}

}  // namespace

bool InputTouchModule::GetPointerDown() const { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }

bool InputTouchModule::GetPointerUp() const { return FirstTouch() && FirstTouch()->phase == TouchPhase::Ended; }

bool InputTouchModule::IsPointerHeld() const { return FirstTouch() && !FirstTouch()->IsOver(); }

Vector3 InputTouchModule::GetPointerPosition() const { return FirstTouch() ? Vector3::From(FirstTouch()->position) : Vector3(); }

bool InputTouchModule::IsOverUI() const { return FirstTouch() && EventSystem::Current().IsOverUi(FirstTouch()->position); }

bool InputMouseModule::GetPointerDown() const { return IsMouseButton(TouchPhase::Began); }

bool InputMouseModule::GetPointerUp() const { return IsMouseButton(TouchPhase::Ended); }

bool InputMouseModule::IsPointerHeld() const {
  return IsMouseButton([](const Touch& touch) { return !touch.IsOver(); });
}

Vector3 InputMouseModule::GetPointerPosition() const { return Vector3::From(Engine::Input::Current().PointerPosition()); }

bool InputMouseModule::IsOverUI() const { return EventSystem::Current().IsOverUi(GetPointerPosition().XY()); }

}  // namespace Vorlan::App::Input

#include "App/Input/InputModules.h"

#include <algorithm>

#include "Engine/Input/EventSystem.h"

namespace Vorlan::App::Input {

using Engine::EventSystem;
using Engine::Touch;
using Engine::TouchPhase;

namespace {

const Touch* FirstTouch() { return Engine::Input::Current().FirstTouch(); }

bool IsMouseButton(TouchPhase phase) {
  const auto touches = Engine::Input::Current().Touches();
  return std::any_of(touches.begin(), touches.end(),
                     [phase](const Touch& touch) { return touch.finger == 0 && touch.phase == phase; });
}

}  // namespace

bool InputTouchModule::GetPointerDown() const { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }

bool InputTouchModule::GetPointerUp() const { return FirstTouch() && FirstTouch()->phase == TouchPhase::Ended; }

Vector3 InputTouchModule::GetPointerPosition() const { return FirstTouch() ? Vector3::From(FirstTouch()->position) : Vector3(); }

bool InputTouchModule::IsOverUI() const { return FirstTouch() && EventSystem::Current().IsOverUi(FirstTouch()->position); }

bool InputMouseModule::GetPointerDown() const { return IsMouseButton(TouchPhase::Began); }

bool InputMouseModule::GetPointerUp() const { return IsMouseButton(TouchPhase::Ended); }

Vector3 InputMouseModule::GetPointerPosition() const { return Vector3::From(Engine::Input::Current().PointerPosition()); }

bool InputMouseModule::IsOverUI() const { return EventSystem::Current().IsOverUi(GetPointerPosition().XY()); }

}  // namespace Vorlan::App::Input

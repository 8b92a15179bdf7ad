#include "ZqLibrary/Utilities/TouchHelper.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/EventSystem.h"

namespace Vorlan::ZqLibrary::Utilities::TouchHelper {
namespace {

const Engine::Touch* Find(int no) {
  return no >= 0 && no < GetTouchCount() ? &Engine::EventSystem::Current().GetInput().Touches()[no] : nullptr;
}

}  // namespace

int GetTouchCount() { return static_cast<int>(Engine::EventSystem::Current().GetInput().Touches().size()); }

TouchInfo GetTouchInfo(int no) {
  static_assert(ToNumber(TouchInfo::Canceled) == ToNumber(Engine::TouchPhase::Canceled));
  const Engine::Touch* touch = Find(no);
  return touch ? static_cast<TouchInfo>(touch->phase) : TouchInfo::None;
}

Vector2 GetTouchPosition(int no) {
  const Engine::Touch* touch = Find(no);
  if (!touch) Fail("There is no touch {}.", no);
  return touch->position;
}

Vector2 GetTouchWorldPosition(int no) { return Engine::Handle(Engine::Camera::Main())->ScreenToWorldPoint(GetTouchPosition(no)); }

}  // namespace Vorlan::ZqLibrary::Utilities::TouchHelper

/*
 * Looks a touch up by number among this frame's touches, after a bounds check that the state and
 * position queries share. A number out of range has the state None but no position, and asking for
 * its position throws.
 */
#include "ZqLibrary/Utilities/TouchHelper.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/EventSystem.h"

namespace Vorlan::ZqLibrary::Utilities::TouchHelper {
namespace {

const Engine::Touch* Find(const Engine::Input& input, int no) {
  return no >= 0 && no < GetTouchCount(input) ? &input.Touches()[no] : nullptr;
}

}  // namespace

int GetTouchCount(const Engine::Input& input) { return static_cast<int>(input.Touches().size()); }

TouchInfo GetTouchInfo(const Engine::Input& input, int no) {
  // The cast below carries the phase over by its number, so both enums must list the phases in the
  // same order.
  static_assert(ToNumber(TouchInfo::Canceled) == ToNumber(Engine::TouchPhase::Canceled));
  const Engine::Touch* touch = Find(input, no);
  return touch ? static_cast<TouchInfo>(touch->phase) : TouchInfo::None;
}

Vector2 GetTouchPosition(const Engine::Input& input, int no) {
  const Engine::Touch* touch = Find(input, no);
  if (!touch) Fail("There is no touch {}.", no);
  return touch->position;
}

Vector2 GetTouchWorldPosition(const Engine::Input& input, int no) {
  return Engine::Handle(Engine::Camera::Main())->ScreenToWorldPoint(GetTouchPosition(input, no));
}

}  // namespace Vorlan::ZqLibrary::Utilities::TouchHelper

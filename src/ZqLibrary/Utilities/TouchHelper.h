#pragma once

#include "Core/Math.h"

namespace Vorlan::Engine {
class Input;
}

/// The touches of this frame of `input`, numbered from the oldest. They are read whether or not the interface takes input.
namespace Vorlan::ZqLibrary::Utilities::TouchHelper {

enum class TouchInfo { None = -1, Began, Moved, Stationary, Ended, Canceled };

[[nodiscard]] int GetTouchCount(const Engine::Input& input);
/// `None` for a touch that does not exist.
[[nodiscard]] TouchInfo GetTouchInfo(const Engine::Input& input, int no);

[[nodiscard]] inline bool IsTouch(const Engine::Input& input) { return GetTouchInfo(input, 0) != TouchInfo::None; }
[[nodiscard]] inline bool IsTouchDown(const Engine::Input& input) { return GetTouchInfo(input, 0) == TouchInfo::Began; }
/// A cancelled touch does not count.
[[nodiscard]] inline bool IsTouchUp(const Engine::Input& input) { return GetTouchInfo(input, 0) == TouchInfo::Ended; }

/// In screen pixels. It throws for a touch that does not exist.
[[nodiscard]] Vector2 GetTouchPosition(const Engine::Input& input, int no);
/// The same point in the main camera's world.
[[nodiscard]] Vector2 GetTouchWorldPosition(const Engine::Input& input, int no);

}  // namespace Vorlan::ZqLibrary::Utilities::TouchHelper

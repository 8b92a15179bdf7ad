#pragma once

#include "Core/Math.h"

/// The touches of this frame, numbered from the oldest. They are read whether or not the interface takes input.
namespace Vorlan::ZqLibrary::Utilities::TouchHelper {

enum class TouchInfo { None = -1, Began, Moved, Stationary, Ended, Canceled };

[[nodiscard]] int GetTouchCount();
/// `None` for a touch that does not exist.
[[nodiscard]] TouchInfo GetTouchInfo(int no);

[[nodiscard]] inline bool IsTouch() { return GetTouchInfo(0) != TouchInfo::None; }
[[nodiscard]] inline bool IsTouchDown() { return GetTouchInfo(0) == TouchInfo::Began; }
/// A cancelled touch does not count.
[[nodiscard]] inline bool IsTouchUp() { return GetTouchInfo(0) == TouchInfo::Ended; }

/// In screen pixels. It throws for a touch that does not exist.
[[nodiscard]] Vector2 GetTouchPosition(int no);
/// The same point in the main camera's world.
[[nodiscard]] Vector2 GetTouchWorldPosition(int no);

}  // namespace Vorlan::ZqLibrary::Utilities::TouchHelper

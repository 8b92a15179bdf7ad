#pragma once

#include <optional>

#include "Core/Math.h"

namespace Vorlan::Engine {

/// The surface that the game is shown on, in pixels from its bottom left. The host keeps it in step with the window.
class Screen {
 public:
  static constexpr Vector2 ReferenceSize{1334, 750};

  static Vector2 Size() { return size_; }
  static int Width() { return static_cast<int>(size_.x); }
  static int Height() { return static_cast<int>(size_.y); }
  static float Aspect() { return size_.x / size_.y; }
  /// The part that no notch or rounded corner covers.
  static Rect SafeArea() { return safeArea_; }

  static void Set(Vector2 size, std::optional<Rect> safeArea = std::nullopt) {
    size_ = size;
    safeArea_ = safeArea.value_or(Rect{0, 0, size.x, size.y});
  }

 private:
  static inline Vector2 size_ = ReferenceSize;
  static inline Rect safeArea_{0, 0, ReferenceSize.x, ReferenceSize.y};
};

}  // namespace Vorlan::Engine

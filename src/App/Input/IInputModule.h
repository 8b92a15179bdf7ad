#pragma once

#include "Core/Math.h"

namespace Vorlan::App::Input {

/// The primary pointer in this frame, whether or not the interface takes input. Further fingers are ignored.
class IInputModule {
 public:
  virtual ~IInputModule() = default;

  [[nodiscard]] virtual bool GetPointerDown() const = 0;
  /// A cancelled touch never goes up.
  [[nodiscard]] virtual bool GetPointerUp() const = 0;
  /// A finger touches in this frame and has neither been lifted nor taken away by the system.
  [[nodiscard]] virtual bool IsPointerHeld() const = 0;
  /// In screen pixels from the bottom left.
  [[nodiscard]] virtual Vector3 GetPointerPosition() const = 0;
  [[nodiscard]] virtual bool IsOverUI() const = 0;
};

}  // namespace Vorlan::App::Input

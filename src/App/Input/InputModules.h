#pragma once

#include "App/Input/IInputModule.h"

namespace Vorlan::App::Input {

/// Reads the oldest touch, which on the desktop is the mouse while its button is down. Without one the position is zero.
class InputTouchModule final : public IInputModule {
 public:
  [[nodiscard]] bool GetPointerDown() const override;
  [[nodiscard]] bool GetPointerUp() const override;
  [[nodiscard]] bool IsPointerHeld() const override;
  [[nodiscard]] Vector3 GetPointerPosition() const override;
  [[nodiscard]] bool IsOverUI() const override;
};

/// Reads the mouse, which has a position also while its button is up.
class InputMouseModule final : public IInputModule {
 public:
  [[nodiscard]] bool GetPointerDown() const override;
  [[nodiscard]] bool GetPointerUp() const override;
  [[nodiscard]] bool IsPointerHeld() const override;
  [[nodiscard]] Vector3 GetPointerPosition() const override;
  [[nodiscard]] bool IsOverUI() const override;
};

}  // namespace Vorlan::App::Input

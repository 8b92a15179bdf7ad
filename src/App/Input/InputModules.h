#pragma once

#include "App/Input/IInputModule.h"
#include "Engine/Input/EventSystem.h"

namespace Vorlan::App::Input {

/// Reads the oldest touch, which on the desktop is the mouse while its button is down. Without one the position is zero.
class InputTouchModule final : public IInputModule {
 public:
  explicit InputTouchModule(Engine::EventSystem& events) : events_(events) {}

  [[nodiscard]] bool GetPointerDown() const override;
  [[nodiscard]] bool GetPointerUp() const override;
  [[nodiscard]] bool IsPointerHeld() const override;
  [[nodiscard]] Vector3 GetPointerPosition() const override;
  [[nodiscard]] bool IsOverUI() const override;

 private:
  [[nodiscard]] const Engine::Touch* FirstTouch() const { return events_.GetInput().FirstTouch(); }

  Engine::EventSystem& events_;
};

/// Reads the mouse, which has a position also while its button is up.
class InputMouseModule final : public IInputModule {
 public:
  explicit InputMouseModule(Engine::EventSystem& events) : events_(events) {}

  [[nodiscard]] bool GetPointerDown() const override;
  [[nodiscard]] bool GetPointerUp() const override;
  [[nodiscard]] bool IsPointerHeld() const override;
  [[nodiscard]] Vector3 GetPointerPosition() const override;
  [[nodiscard]] bool IsOverUI() const override;

 private:
  template <class Test>
  [[nodiscard]] bool IsMouseButton(Test test) const;

  Engine::EventSystem& events_;
};

}  // namespace Vorlan::App::Input

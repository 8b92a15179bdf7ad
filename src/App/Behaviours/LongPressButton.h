#pragma once

#include "Core/Reactive/Stream.h"
#include "Engine/Input/PointerEvent.h"

namespace Vorlan::App::Behaviours {

/// Repeats an event while its object is held. A press that moves too far becomes a drag of the list around it instead.
class RepeatingPress : public Engine::Component, public Engine::IPressHandler, public Engine::IDragHandler {
 public:
  [[nodiscard]] Stream<> OnLongPress() const { return longPress_; }
  [[nodiscard]] Stream<> OnLongPressEnd() const { return longPressEnd_; }

  /// Ends the press from code, as a screen does when the long press has opened something.
  void OnPointerUp() { OnPointerUp({}); }

 protected:
  /// The least seconds between two events.
  static constexpr float IntervalAction = 0.01F;
  static constexpr float DefaultHoldSeconds = 0.5F;

  /// `dragThreshold` is in screen pixels.
  explicit RepeatingPress(float dragThreshold) : dragThreshold_(dragThreshold) {}

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent&) override;

  bool isPressed_ = false;
  float heldSeconds_ = 0;
  Subject<> longPress_;

 private:
  void OnDisable() override { isPressed_ = false; }
  void OnBeginDrag(const Engine::PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const Engine::PointerEvent& event) override;
  /// Whether a release is reported even when the press had ended before.
  [[nodiscard]] virtual bool ReportsEveryRelease() const = 0;

  float dragThreshold_;
  Vector2 dragStartPoint_;
  Subject<> longPressEnd_;
};

/// Repeats at most once a frame, by real time.
class LongPressButton final : public RepeatingPress {
 public:
  LongPressButton() : RepeatingPress(20) {}

 private:
  void Update() override;
  [[nodiscard]] bool ReportsEveryRelease() const override { return true; }

  Engine::Field<float> beginLongTouchStartTime_{this, "beginLongTouchStartTime", DefaultHoldSeconds};
  double nextPressActionTime_ = 0;
};

/// For the cells of a loop scroll view: it gives way to a drag sooner, and repeats a hundred times a second at any frame rate.
class LoopScrollLongPressButton final : public RepeatingPress {
 public:
  LoopScrollLongPressButton() : RepeatingPress(10) {}

 private:
  void Update() override;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  [[nodiscard]] bool ReportsEveryRelease() const override { return false; }

  float intervalElapsed_ = 0;
};

/// Keeps the pointer off the content of its object's scroll view while a drag has moved that by `dragThreshold` units or more.
class ScrollButtonBlocker final : public Engine::Component, public Engine::IDragHandler {
 public:
  void ChangeBlock(bool isBlocked);

 private:
  void OnDisable() override { Unblock(); }
  /// It follows the drags that the scroll view takes.
  [[nodiscard]] bool WantsDrag(const Engine::PointerEvent&) const override { return false; }
  void OnBeginDrag(const Engine::PointerEvent&) override { startPoint_ = Content().AnchoredPosition(); }
  void OnDrag(const Engine::PointerEvent&) override;
  void OnEndDrag(const Engine::PointerEvent&) override { Unblock(); }
  void Unblock();
  [[nodiscard]] Engine::SceneObject& Content() const;

  Engine::Field<float> dragThreshold_{this, "dragThreshold", 10};
  Vector2 startPoint_;
  bool isBlocked_ = false;
};

using LoopScrollButtonBlocker = ScrollButtonBlocker;

}  // namespace Vorlan::App::Behaviours

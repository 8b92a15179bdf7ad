#pragma once

#include "Core/Reactive/Stream.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {
class Input;
}

namespace Vorlan::Presentation::Common::View {

/// Reports swipes of the first finger anywhere on the screen. The first touch after its creation only arms it.
class FlickScreen final : public Engine::Component {
 public:
  [[nodiscard]] Stream<> OnFlickStart() const { return start_; }
  /// Before the direction, if the touch has one.
  [[nodiscard]] Stream<> OnFlickEnd() const { return end_; }
  [[nodiscard]] Stream<> OnFlickRight() const { return right_; }
  [[nodiscard]] Stream<> OnFlickLeft() const { return left_; }
  [[nodiscard]] Stream<> OnFlickUp() const { return up_; }
  [[nodiscard]] Stream<> OnFlickDown() const { return down_; }

  [[nodiscard]] bool IsFlickDetectionEnabled() const { return isDetecting_; }
  /// A touch that is under way when detection comes on is no swipe.
  void SetIsFlickDetectionEnabled(bool isEnabled);

 private:
  void Awake() override;
  void Update() override;
  void Judge(Vector2 travel);

  /// In screen pixels.
  Engine::Field<float> minSwipeDistance_{this, "minSwipeDistance", 50};
  const Engine::Input* input_ = nullptr;
  Vector2 startTouchPosition_;
  bool isArmed_ = false;
  bool isDetecting_ = true;
  Subject<> start_;
  Subject<> end_;
  Subject<> right_;
  Subject<> left_;
  Subject<> up_;
  Subject<> down_;
};

}  // namespace Vorlan::Presentation::Common::View

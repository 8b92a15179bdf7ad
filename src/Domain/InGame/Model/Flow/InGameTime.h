#pragma once

#include "Core/FrameLoop.h"
#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::Domain::InGame::Model {

/// The battle's scaled time, in seconds. It ticks once a frame, with a delta of 0 while the battle stands still.
class IInGameTime {
 public:
  virtual ~IInGameTime() = default;
  [[nodiscard]] virtual float Time() const = 0;
  [[nodiscard]] virtual float DeltaTime() const = 0;
  [[nodiscard]] virtual float TimeScale() const = 0;
  /// Subscribers run in subscription order, which makes that order the order of work within a tick.
  [[nodiscard]] virtual Stream<> OnUpdate() const = 0;
  [[nodiscard]] virtual Stream<> OnLateUpdate() const = 0;
  [[nodiscard]] virtual Stream<float> OnTimeScaleChanged() const = 0;
};

class IInGameTimeScaleChanger {
 public:
  virtual ~IInGameTimeScaleChanger() = default;
  /// Applies from the next tick, and is published even when the scale is unchanged.
  virtual void ChangeScale(float timeScale) = 0;
};

/// The battle clock: turns the frames of the frame loop into battle ticks. One per battle.
class InGameTime final : public IInGameTime, public IInGameTimeScaleChanger, public Subscriber {
 public:
  /// Runs on the current frame loop.
  explicit InGameTime(const FrameLoop& loop, float time = 0, float deltaTime = 0, float timeScale = 1);

  [[nodiscard]] float Time() const override { return time_; }
  [[nodiscard]] float DeltaTime() const override { return deltaTime_; }
  [[nodiscard]] float TimeScale() const override { return timeScale_; }
  [[nodiscard]] Stream<> OnUpdate() const override { return onUpdate_; }
  [[nodiscard]] Stream<> OnLateUpdate() const override { return onLateUpdate_; }
  [[nodiscard]] Stream<float> OnTimeScaleChanged() const override { return onTimeScaleChanged_; }

  /// For finding leaks.
  [[nodiscard]] std::size_t SubscriberCount() const {
    return onUpdate_.SubscriberCount() + onLateUpdate_.SubscriberCount() + onTimeScaleChanged_.SubscriberCount();
  }

  void ChangeScale(float timeScale) override;
  void Dispose() override;

 private:
  float time_;
  float deltaTime_;
  float timeScale_;
  Subject<> onUpdate_;
  Subject<> onLateUpdate_;
  Subject<float> onTimeScaleChanged_;
};

}  // namespace Vorlan::Domain::InGame::Model

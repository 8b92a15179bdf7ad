#pragma once

#include "Core/Math.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::Domain::InGame::Model {

/// The battle's time limit and what is left of it.
struct Times {
  /// Seconds that count as whole ones by rounding up, so that 0 shows only when the time is over.
  class Second {
   public:
    Second(float value = 0) : value_(value) {}
    operator float() const { return value_; }
    [[nodiscard]] int ToInt() const { return CeilToInt(value_); }

   private:
    float value_;
  };

  Second LimitSeconds;
  Second RemainLimitSeconds;

  [[nodiscard]] int ElapsedSeconds() const { return LimitSeconds.ToInt() - RemainLimitSeconds.ToInt(); }
  [[nodiscard]] bool IsUp() const { return RemainLimitSeconds.ToInt() < 1; }
};

class IBattleTimer {
 public:
  virtual ~IBattleTimer() = default;
  [[nodiscard]] virtual Model::Times Times() const = 0;
  /// Publishes for each whole second crossed, also below 0.
  [[nodiscard]] virtual Stream<Model::Times> OnSecondsUpdate() const = 0;
  /// Back to the limit, silently.
  virtual void Reset() = 0;
};

class IBattleTimeUpdater {
 public:
  virtual ~IBattleTimeUpdater() = default;
  virtual void UpdateLimitTime(float deltaTime) = 0;
};

/// Counts the time limit down as far as the battle systems advance it. One per battle.
class BattleTimer final : public IBattleTimer, public IBattleTimeUpdater {
 public:
  explicit BattleTimer(int limitSeconds) : times_{static_cast<float>(limitSeconds), static_cast<float>(limitSeconds)} {}

  [[nodiscard]] Model::Times Times() const override { return times_; }
  [[nodiscard]] Stream<Model::Times> OnSecondsUpdate() const override { return onSecondsUpdate_; }
  void Reset() override { times_.RemainLimitSeconds = times_.LimitSeconds; }

  void UpdateLimitTime(float deltaTime) override {
    const int before = times_.RemainLimitSeconds.ToInt();
    times_.RemainLimitSeconds = times_.RemainLimitSeconds - deltaTime;
    if (times_.RemainLimitSeconds.ToInt() != before) onSecondsUpdate_.OnNext(times_);
  }

 private:
  Model::Times times_;
  Subject<Model::Times> onSecondsUpdate_;
};

}  // namespace Vorlan::Domain::InGame::Model

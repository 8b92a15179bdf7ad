#pragma once

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/CoolTime.h"

namespace Vorlan::Domain::InGame::Model {

/// A cool time that runs on the battle clock, and listens to that clock only while it runs.
class Countdown {
 public:
  Countdown(const IInGameTime& time, float totalSeconds) : time_(time), coolTime_(CoolTime(totalSeconds)) {}

  [[nodiscard]] const ReactiveProperty<CoolTime>& Property() const { return coolTime_; }
  [[nodiscard]] bool IsRunning() const { return coolTime_.Value().IsInCoolTime(); }

  /// Fails while it is still running.
  void Start();
  /// Leaves the countdown where it is.
  void Stop() { running_.Clear(); }

 private:
  const IInGameTime& time_;
  ReactiveProperty<CoolTime> coolTime_;
  Lifetime running_;
};

}  // namespace Vorlan::Domain::InGame::Model

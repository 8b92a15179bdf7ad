#pragma once

#include <cstdint>

#include "App/Time/IGameTime.h"
#include "Core/Reactive/ReactiveProperty.h"

namespace Vorlan::Domain::User::Model {

/// The player's level and stamina. The server stores the stamina of one moment; what has come back since is worked out here.
class UserAttribute final : public IDisposable {
 public:
  static constexpr int IntervalHealSeconds = 180;
  /// The most that recovery items and diamonds may reach.
  static constexpr int StaminaOverMax = 9999;

  explicit UserAttribute(const App::Time::IGameTime& gameTime) : gameTime_(gameTime) {}

  ReactiveProperty<int> Level;
  ReactiveProperty<int> TotalExp;
  /// The stamina at `LastHealTime`.
  ReactiveProperty<int> Stamina;
  /// Where the natural regain stops.
  ReactiveProperty<int> StaminaMax;
  ReactiveProperty<DateTime> LastHealTime;

  /// By the stored value; the regain is not counted.
  [[nodiscard]] bool IsMaxStamina() const { return Stamina.Value() >= StaminaMax.Value(); }
  /// The whole points regained since `LastHealTime`, without a limit.
  [[nodiscard]] int GetHealStamina() const;
  [[nodiscard]] int GetNowStamina() const;
  /// Seconds until the next point.
  [[nodiscard]] int GetRemainingHealTime() const;
  [[nodiscard]] DateTime GetFullHealDateTime() const;

  void Dispose() override { DisposeAll(Level, TotalExp, Stamina, StaminaMax, LastHealTime); }

 private:
  [[nodiscard]] std::int64_t ElapsedSeconds() const { return (gameTime_.Now() - LastHealTime.Value()).TotalSeconds(); }

  const App::Time::IGameTime& gameTime_;
};

}  // namespace Vorlan::Domain::User::Model

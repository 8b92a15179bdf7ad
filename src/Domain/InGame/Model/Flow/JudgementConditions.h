/*
 * Defines what can end a battle, as small objects that `Judgement` subscribes to without knowing
 * their rules. The conditions keep references to the waves, timer or bastion they watch, so those
 * must outlive them.
 */
#pragma once

#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Flow/Bastion.h"
#include "Domain/InGame/Model/Flow/BattleTimer.h"
#include "Domain/InGame/Model/Fwd.h"

namespace Vorlan::Domain::InGame::Model {

class IWaveCollection;

// A victory can be heard as an event or asked for as a state. `Judgement` uses the event during
// play and the state when the player continues after a defeat.
class IVictoryCondition {
 public:
  virtual ~IVictoryCondition() = default;
  [[nodiscard]] virtual Stream<> OnVictory() const = 0;
  /// Whether the condition is met now.
  [[nodiscard]] virtual bool ManualCheck() const = 0;
};

// Has no state to ask for, so after a continue only a new signal can bring the next defeat.
class IDefeatCondition {
 public:
  virtual ~IDefeatCondition() = default;
  [[nodiscard]] virtual Stream<> OnDefeat() const = 0;
};

class VictoryConditionClearAllWave final : public IVictoryCondition {
 public:
  explicit VictoryConditionClearAllWave(const IWaveCollection& waves) : waves_(waves) {}

  [[nodiscard]] Stream<> OnVictory() const override;
  [[nodiscard]] bool ManualCheck() const override;

 private:
  const IWaveCollection& waves_;
};

/// Met when every countable boss has left the field, in whichever wave and for whatever reason.
class VictoryConditionDefeatAllBoss final : public IVictoryCondition, public Subscriber {
 public:
  VictoryConditionDefeatAllBoss(const IWaveCollection& waves, const ISpawnedUnitList& units);

  [[nodiscard]] Stream<> OnVictory() const override { return onVictory_; }
  [[nodiscard]] bool ManualCheck() const override { return progress_ >= totalBossCount_; }

 private:
  // Fixed at construction from the spawn limits in the waves' orders, so the waves must be
  // complete by then.
  int totalBossCount_;
  // Never goes down, so once the total is reached `ManualCheck` stays true, also after a continue.
  int progress_ = 0;
  Subject<> onVictory_;
};

// Listens to the same event as `DefeatConditionTimeUp`. Which of the two a battle is given decides
// whether running out of time wins or loses it.
class VictoryConditionTimeUp final : public IVictoryCondition {
 public:
  explicit VictoryConditionTimeUp(const IBattleTimer& timer) : timer_(timer) {}

  [[nodiscard]] Stream<> OnVictory() const override;
  // Reads the timer afresh, so it turns false again once the timer has been reset to a limit of at
  // least one second.
  [[nodiscard]] bool ManualCheck() const override { return timer_.Times().IsUp(); }

 private:
  const IBattleTimer& timer_;
};

class DefeatConditionBastionFall final : public IDefeatCondition {
 public:
  explicit DefeatConditionBastionFall(const IBastion& bastion) : bastion_(bastion) {}

  [[nodiscard]] Stream<> OnDefeat() const override;

 private:
  const IBastion& bastion_;
};

class DefeatConditionTimeUp final : public IDefeatCondition {
 public:
  explicit DefeatConditionTimeUp(const IBattleTimer& timer) : timer_(timer) {}

  [[nodiscard]] Stream<> OnDefeat() const override;

 private:
  const IBattleTimer& timer_;
};

/// Conditions that a debug tool may add to a battle.
namespace Debugger {

class VictoryConditionDebugButton final : public IVictoryCondition {
 public:
  [[nodiscard]] Stream<> OnVictory() const override { return clicked_; }
  // A click leaves no state behind, so a continue never turns an earlier click into a victory.
  [[nodiscard]] bool ManualCheck() const override { return false; }
  void OnClick() { clicked_.OnNext(); }

 private:
  Subject<> clicked_;
};

class DefeatConditionDebugButton final : public IDefeatCondition {
 public:
  [[nodiscard]] Stream<> OnDefeat() const override { return clicked_; }
  void OnClick() { clicked_.OnNext(); }

 private:
  Subject<> clicked_;
};

}  // namespace Debugger

}  // namespace Vorlan::Domain::InGame::Model

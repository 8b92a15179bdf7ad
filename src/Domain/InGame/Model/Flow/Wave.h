#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Enemy/SpawnOrder.h"
#include "Domain/InGame/Model/Fwd.h"

namespace Vorlan::Domain::InGame::Model {

class IWaveCondition {
 public:
  virtual ~IWaveCondition() = default;
  [[nodiscard]] virtual Stream<> OnAchieved() const = 0;
  virtual void Activate() = 0;
  [[nodiscard]] virtual bool IsAchieved() const = 0;
};
using WaveConditions = std::vector<std::unique_ptr<IWaveCondition>>;

/// Counts the forts and countable enemies that leave the field, for whatever reason, from its activation on. It is achieved by
/// the removal that reaches the target, and says so again at every later one.
class WaveConditionEnemyDestroyed final : public IWaveCondition {
 public:
  WaveConditionEnemyDestroyed(const ISpawnedUnitList& units, int targetCount);

  [[nodiscard]] Stream<> OnAchieved() const override { return onAchieved_; }
  void Activate() override { isActivated_ = true; }
  [[nodiscard]] bool IsAchieved() const override { return destroyedCount_ > 0 && destroyedCount_ >= targetCount_; }

 private:
  void Count();

  int targetCount_;
  int destroyedCount_ = 0;
  bool isActivated_ = false;
  Subject<> onAchieved_;
  Lifetime lifetime_;
};

/// One numbered wave: its spawn orders and the conditions that end it.
class Wave {
 public:
  Wave(int waveNumber, EnemySpawnOrderList enemies, FortSpawnOrderList forts, WaveConditions conditions);

  /// Counted from 1.
  [[nodiscard]] int WaveNumber() const { return waveNumber_; }
  [[nodiscard]] const EnemySpawnOrderList& EnemySpawnOrders() const { return enemies_; }
  [[nodiscard]] const FortSpawnOrderList& FortSpawnOrders() const { return forts_; }
  [[nodiscard]] const WaveConditions& Conditions() const { return conditions_; }
  /// In battle time; the largest float until the wave has started.
  [[nodiscard]] float WaveStartTime() const { return startTime_; }
  [[nodiscard]] Stream<> OnAchieved() const { return onAchieved_; }
  [[nodiscard]] bool IsAchieved() const;

  void WaveStart(float startTime);

 private:
  int waveNumber_;
  EnemySpawnOrderList enemies_;
  FortSpawnOrderList forts_;
  WaveConditions conditions_;
  float startTime_ = std::numeric_limits<float>::max();
  Subject<> onAchieved_;
  Lifetime lifetime_;
};
using IWave = Wave;
using WaveList = std::vector<std::unique_ptr<Wave>>;

/// Builds the waves of the battle from its spawn orders. Forts of a later wave than the last enemy's belong to none.
class WaveFactory {
 public:
  WaveFactory(const IEnemySpawnOrderCollection& enemies, const IFortSpawnOrderCollection& forts, const ISpawnedUnitList& units)
      : enemies_(enemies), forts_(forts), units_(units) {}

  [[nodiscard]] WaveList Create() const;

 private:
  const IEnemySpawnOrderCollection& enemies_;
  const IFortSpawnOrderCollection& forts_;
  const ISpawnedUnitList& units_;
};

}  // namespace Vorlan::Domain::InGame::Model

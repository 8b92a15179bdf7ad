#pragma once

#include <memory>

#include "Domain/InGame/Model/Enemy/SpawnOrder.h"
#include "Domain/InGame/Model/Flow/WaveCollection.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Tells when one order of the current wave is due. The spawner moves it on by recording each spawn on the order.
class ISpawnCondition {
 public:
  virtual ~ISpawnCondition() = default;

  [[nodiscard]] EnemySpawnOrder& Order() const { return order_; }
  [[nodiscard]] bool IsMeet() const { return !order_.Completed() && IsOpen(); }

 protected:
  explicit ISpawnCondition(EnemySpawnOrder& order) : order_(order) {}

 private:
  [[nodiscard]] virtual bool IsOpen() const = 0;

  EnemySpawnOrder& order_;
};

class EnemySpawnConditionFactory {
 public:
  EnemySpawnConditionFactory(const IInGameTime& time, const IWaveCollection& waves, const ISpawnedUnitList& units)
      : time_(time), waves_(waves), units_(units) {}

  /// Fails for an unknown kind of condition.
  [[nodiscard]] std::unique_ptr<ISpawnCondition> Create(EnemySpawnOrder& order) const;

 private:
  const IInGameTime& time_;
  const IWaveCollection& waves_;
  const ISpawnedUnitList& units_;
};

}  // namespace Vorlan::Domain::InGame::UseCase

#pragma once

#include <memory>
#include <vector>

#include "Domain/InGame/UseCase/Spawn/SpawnConditions.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Publishes the enemy orders of the current wave that are due, once a tick and in every mode.
class EnemySpawnObserver final : public TickSystem {
 public:
  EnemySpawnObserver(const IInGameTime& time, const IWaveCollection& waves, const EnemySpawnConditionFactory& factory);

  /// Never empty, and in the order of the wave.
  [[nodiscard]] Stream<std::vector<EnemySpawnOrder*>> OnSpawnRequest() const { return onSpawnRequest_; }

 private:
  void BuildConditions();
  void Tick() override;

  const IWaveCollection& waves_;
  const EnemySpawnConditionFactory& factory_;
  std::vector<std::unique_ptr<ISpawnCondition>> conditions_;
  Subject<std::vector<EnemySpawnOrder*>> onSpawnRequest_;
};
using IEnemySpawnObserver = EnemySpawnObserver;

/// Publishes the forts of each wave: those of the first on the battle's first tick, the others as their wave starts.
class FortSpawnObserver final : public Subscriber, public IInitializable {
 public:
  FortSpawnObserver(const IInGameTime& time, const IWaveCollection& waves) : time_(time), waves_(waves) {}

  void Initialize() override;

  /// Never empty.
  [[nodiscard]] Stream<FortSpawnOrderList> OnSpawnRequest() const { return onSpawnRequest_; }

 private:
  const IInGameTime& time_;
  const IWaveCollection& waves_;
  Subject<FortSpawnOrderList> onSpawnRequest_;
};
using IFortSpawnObserver = FortSpawnObserver;

}  // namespace Vorlan::Domain::InGame::UseCase

#pragma once

#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Walks the enemies along their routes, or pushes them back, and sends those at the end of a normal route into the bastion. An
/// enemy with a behaviour tree is moved by that.
class EnemyMover final : public PlaySystem {
 public:
  EnemyMover(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
             const IEnemySpawner& spawner);

 private:
  void Tick() override;
  void Place(IEnemyUnit& enemy);

  const ISpawnedUnitList& units_;
};

}  // namespace Vorlan::Domain::InGame::UseCase

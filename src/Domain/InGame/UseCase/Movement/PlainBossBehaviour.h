#pragma once

#include "Domain/InGame/UseCase/Attack/EnemyShooterUnitAttacker.h"
#include "Domain/InGame/UseCase/Attack/MeleeUnitAttacker.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Drives the enemies that the other systems leave to a behaviour tree: they walk their route, fight as any enemy of their kind
/// does, and shrug off knock-backs.
class PlainBossBehaviour final : public PlaySystem {
 public:
  PlainBossBehaviour(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                     const IEnemySpawner& enemies, IMeleeUnitAttacker& melee, IEnemyShooterUnitAttacker& shooter);

 private:
  void Tick() override;

  const ISpawnedUnitList& units_;
  IMeleeUnitAttacker& melee_;
  IEnemyShooterUnitAttacker& shooter_;
};

}  // namespace Vorlan::Domain::InGame::UseCase

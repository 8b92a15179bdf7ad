#pragma once

#include <set>

#include "Domain/InGame/UseCase/Attack/EnemyShooterUnitAttacker.h"
#include "Domain/InGame/UseCase/Attack/MeleeUnitAttacker.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Where a view tells that an enemy's behaviour tree has taken it over.
class IBossBehaviourHandOver {
 public:
  virtual ~IBossBehaviourHandOver() = default;
  virtual void HandOver(const IEnemyUnit& boss) = 0;
};

/// Drives the enemies that the other systems leave to a behaviour tree, until their tree takes over (or when it never comes):
/// they walk their route, fight as any enemy of their kind does, and shrug off knock-backs.
class PlainBossBehaviour final : public PlaySystem, public IBossBehaviourHandOver {
 public:
  PlainBossBehaviour(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                     const IEnemySpawner& enemies, IMeleeUnitAttacker& melee, IEnemyShooterUnitAttacker& shooter);

  void HandOver(const IEnemyUnit& boss) override { handedOver_.insert(&boss); }

 private:
  void Tick() override;

  const ISpawnedUnitList& units_;
  IMeleeUnitAttacker& melee_;
  IEnemyShooterUnitAttacker& shooter_;
  std::set<const IEnemyUnit*> handedOver_;
};

}  // namespace Vorlan::Domain::InGame::UseCase

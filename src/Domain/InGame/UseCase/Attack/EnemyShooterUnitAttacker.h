#pragma once

#include <unordered_map>
#include <vector>

#include "Domain/InGame/UseCase/Attack/AttackCycle.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"

namespace Vorlan::Domain::InGame::UseCase {

/// The attacks of shooting enemies. Each aims at the ally that blocks it, then at the one most recently put within its range, so
/// the player can draw its fire.
class EnemyShooterUnitAttacker final : public PlaySystem {
 public:
  EnemyShooterUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                           const IAllySpawner& allies, const IEnemySpawner& enemies, IProjectilePool& projectiles);

  // A behaviour tree calls these two for its own enemy.

  /// One tick of an enemy's attack cycle; true when it started an attack.
  bool ExecuteEnemyAttack(IEnemyUnit& enemy);
  /// Launches the projectiles from `shotPoint`, in world units. Fails for an enemy that cannot shoot.
  void EnemyAttackImpact(IEnemyUnit& enemy, Vector2 shotPoint);

 private:
  void Tick() override;
  void Watch(IAllyUnit& ally);
  void Register(const IAllyUnit& ally);
  void Forget(const IAllyUnit& ally);
  /// Also drops the priority targets that are no longer candidates.
  [[nodiscard]] Targets TargetsOf(const IEnemyUnit& enemy);

  const ISpawnedUnitList& units_;
  IProjectilePool& projectiles_;
  /// Oldest first.
  std::unordered_map<const IEnemyUnit*, std::vector<const IAllyUnit*>> priorityTargets_;
};
using IEnemyShooterUnitAttacker = EnemyShooterUnitAttacker;

}  // namespace Vorlan::Domain::InGame::UseCase

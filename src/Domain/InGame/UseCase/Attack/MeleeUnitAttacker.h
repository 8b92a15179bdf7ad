#pragma once

#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/UseCase/Attack/AttackCycle.h"
#include "Domain/InGame/UseCase/Attack/Delivery.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"

namespace Vorlan::Domain::InGame::UseCase {

/// The melee attacks of both sides. An ally strikes ground enemies within its attack area, first those that it blocks; an enemy
/// strikes only the ally that blocks it, however far away.
class MeleeUnitAttacker final : public AllyAttackSystem {
 public:
  MeleeUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                    const IAllySpawner& allies, const IEnemySpawner& enemies, const ISendDamageToUnit& sendDamage,
                    const IVfxCollection& vfx, const IMeleeVfxOverrider& vfxOverrides);

  /// One tick of an enemy's attack cycle; true when it started an attack. A behaviour tree calls this for its own enemy.
  bool ExecuteEnemyAttack(IEnemyUnit& enemy);

 private:
  void Tick() override;
  [[nodiscard]] Targets TargetsOf(const IAllyUnit& ally) const override;
  void WatchImpacts(IAllyMelee& ally);
  void WatchImpacts(IEnemyMelee& enemy);
  void Strike(IAttackable& attacker, DamageTargets targets, const VfxNames& usualVfx) const;

  const ISendDamageToUnit& sendDamage_;
  const IVfxCollection& vfx_;
  const IMeleeVfxOverrider& vfxOverrides_;
};
using IMeleeUnitAttacker = MeleeUnitAttacker;

}  // namespace Vorlan::Domain::InGame::UseCase

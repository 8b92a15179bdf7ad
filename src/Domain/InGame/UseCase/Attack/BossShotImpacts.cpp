/*
 * Passes each shot point reported by a spawned boss to EnemyAttackImpact, which chooses the
 * targets at that moment; the boss must outlive its subscription.
 */
#include "Domain/InGame/UseCase/Attack/BossShotImpacts.h"

namespace Vorlan::Domain::InGame::UseCase {

BossShotImpacts::BossShotImpacts(const IEnemySpawner& enemies, IEnemyShooterUnitAttacker& shooter) {
  enemies.OnSpawnedBoss().Subscribe(lifetime_, [this, &shooter](EnemySpawnResult<IEnemyBoss> spawned) {
    IEnemyBoss& boss = *spawned.Unit;
    boss.AsShooter()->OnAttackImpact().Subscribe(lifetime_,
                                                 [&shooter, &boss](Vector2 from) { shooter.EnemyAttackImpact(boss, from); });
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase

/*
 * Stands in for the behaviour tree of named enemies: each tick it ends a pending knock-back, lets
 * the enemy attack through the attacker of its kind, and then walks it on. An enemy in handedOver_
 * is skipped from then on, as nothing here takes an entry out again. The impact of a shot arrives
 * outside the tick, through the event subscribed at the spawn.
 */
#include "Domain/InGame/UseCase/Movement/PlainBossBehaviour.h"

#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Domain::InGame::UseCase {

PlainBossBehaviour::PlainBossBehaviour(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode,
                                       const ISpawnedUnitList& units, const IEnemySpawner& enemies, IMeleeUnitAttacker& melee,
                                       IEnemyShooterUnitAttacker& shooter)
    : PlaySystem(time, mode), units_(units), melee_(melee), shooter_(shooter) {
  enemies.OnSpawnedBoss().Subscribe(lifetime_, [this](EnemySpawnResult<IEnemyBoss> spawned) {
    IEnemyBoss& boss = *spawned.Unit;
    boss.AsShooter()->OnAttackImpact().Subscribe(lifetime_,
                                                 [this, &boss](Vector2 from) { shooter_.EnemyAttackImpact(boss, from); });
  });
}

void PlainBossBehaviour::Tick() {
  for (IEnemyUnit* boss : units_.GetEnemyList().Snapshot()) {
    if (!boss->IsNamed() || boss->IsDespawned() || handedOver_.contains(boss)) continue;
    if (boss->IsInBTKnockBack()) boss->OnCompletedBTKnockBack();
    boss->AttackActionType() == AttackActionType::Shoot ? shooter_.ExecuteEnemyAttack(*boss) : melee_.ExecuteEnemyAttack(*boss);

    EnemyMoveStatus& move = *boss->MoveStatus();
    // The routine is read after the attack, so a change made by the attack already counts in this
    // tick.
    if (boss->UnitRoutineType().Value() == RoutineType::Movement && !IsImmobile(*boss) && move.IsMovable()) move.Update();
  }
}

}  // namespace Vorlan::Domain::InGame::UseCase

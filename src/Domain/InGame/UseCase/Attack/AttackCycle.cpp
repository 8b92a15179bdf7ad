/*
 * Holds the steps shared by the attack systems: counting targets, running the cool time, starting
 * an attack and launching projectiles. AllyAttackSystem::Tick chains them for one unit type, and
 * the enemy systems call them directly.
 */
#include "Domain/InGame/UseCase/Attack/AttackCycle.h"

#include <memory>

#include "Domain/InGame/Model/Combat/StandInAttacker.h"

namespace Vorlan::Domain::InGame::UseCase {

int TargetCountOf(const IAttackable& unit) {
  const IUnitAttackStatus& attack = unit.AttackStatus();
  return attack.AffectedAttackTargetCount().Value() + attack.AdditionalAttackParameters().GetAttackTargetCount();
}

bool CoolDown(const IBattleUnit& unit, const IInGameTime& time) {
  if (unit.IsInAttackAnimation()) return false;
  IUnitAttackStatus& attack = unit.AttackStatus();
  attack.UpdateCoolTime(time.DeltaTime());
  return !attack.IsCoolTime() && !unit.IsDespawned();
}

bool CoolDownEnemy(const IEnemyUnit& enemy, const IInGameTime& time) {
  // CoolDown has to come first: the cool time then goes on running while the enemy is knocked back
  // or immobile.
  return CoolDown(enemy, time) && !enemy.IsInKnockBack() && !IsImmobile(enemy);
}

bool TryAttackStart(const IAttackable& attacker, DamageTargets targets) {
  if (targets.empty()) return false;
  attacker.AttackStatus().AttackStart(targets);
  return true;
}

void Shoot(IProjectilePool& projectiles, IAttackable& shooter, DamageTargets targets, Vector2 shotPoint, Speed speed) {
  // All projectiles of one volley share this attacker object.
  const auto attacker = std::make_shared<ProjectileAttackable>(shooter);
  for (IDamageable* target : targets) projectiles.Spawn(attacker, *target, shotPoint, speed);
}

void AllyAttackSystem::Tick() {
  // Walks a snapshot, so a change to the ally list during the loop does not disturb it.
  for (const IAllyUnit* ally : units_.GetAllyList().Snapshot()) {
    if (ally->UnitType() == type_ && CoolDown(*ally, time_) && CanAct(*ally)) TryAttackStart(*ally, TargetsOf(*ally));
  }
}

}  // namespace Vorlan::Domain::InGame::UseCase

/*
 * Chooses targets and delivers impacts for tanks, shooters, healers and chargers. The first three
 * share the cycle of AllyAttackSystem: its tick starts attacks with the list from TargetsOf, and
 * the impact reported by the unit's view goes through Impact, which calls TargetsOf again, so a
 * target may differ between the start of a swing and its hit. Chargers stand apart, since their
 * attack starts from a change of routine and their target is read from the unit itself. Each
 * constructor subscribes to spawns and then to the impacts of every unit spawned, holding
 * references that must stay valid as long as those subscriptions.
 */
#include "Domain/InGame/UseCase/Attack/AllyAttackers.h"

#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Unit/GameHp.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

// Lower ranks first, so 0 is preferred. For a gunner a ground enemy gives 1 and an air enemy 0;
// for classes without the preference both give 0 and the later fields of the rank decide.
int PriorityByGroundOrAir(const IAllyUnit& shooter, const EnemyFootprint& enemy) {
  const bool prefersAir = shooter.ClassType() == ClassType::Shooter || shooter.ClassType() == ClassType::Gunner;
  return prefersAir && !IsAir(enemy.MoveType) ? 1 : 0;
}

}  // namespace

TankUnitAttacker::TankUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                                   const IAllySpawner& allies, const ISendDamageToUnit& sendDamage, const IVfxCollection& vfx)
    : AllyAttackSystem(time, mode, units, UnitType::Tank) {
  allies.OnSpawnedTank().Subscribe(lifetime_, [this, &sendDamage, &vfx](const AllySpawnResult<IAllyTank>& spawned) {
    IAllyTank& tank = *spawned.Unit;
    tank.OnAttackImpact().Subscribe(lifetime_, [this, &sendDamage, &vfx, &tank](MotionNumber motion) {
      Impact(tank, [&](DamageTargets targets) {
        for (const IDamageable* target : targets)
          sendDamage.Do(tank, target->DamageStatus(), vfx.GetAttack(tank.UnitId(), motion));
      });
    });
  });
}

// Ranks targets of the previous attack before newcomers and then nearer before farther, which
// keeps a tank on the same enemy while it stays eligible.
Targets TankUnitAttacker::TargetsOf(const IAllyUnit& tank) const {
  const BodyArea& body = tank.BodyArea();
  const DamageTargets previous = tank.AttackStatus().PrevAttackTargets();
  Ranking<TargetRank> ranking;
  for (const EnemyFootprint& footprint : units_.GetEnemyFootprints()) {
    IEnemyUnit& enemy = *footprint.Unit;
    // Being in range is not enough: an enemy blocked by another ally, or by none, is passed over.
    if (!tank.BlockStatus().IsInRange(body, footprint.Body) || BlockerOf(enemy) != &tank || enemy.IsDead()) continue;
    ranking.Offer(enemy, {.IsNewcomer = !Contains(previous, enemy), .Distance = footprint.DistanceFrom(body)});
  }
  // The soldier class ignores its target count but still gets its targets in ranked order.
  return tank.ClassType() == ClassType::Soldier ? ranking.All() : ranking.Best(TargetCountOf(tank));
}

AllyShooterUnitAttacker::AllyShooterUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode,
                                                 const ISpawnedUnitList& units, const IAllySpawner& allies,
                                                 IProjectilePool& projectiles)
    : AllyAttackSystem(time, mode, units, UnitType::Shooter) {
  allies.OnSpawnedShooter().Subscribe(lifetime_, [this, &projectiles](const AllySpawnResult<IAllyShooter>& spawned) {
    IAllyShooter& shooter = *spawned.Unit;
    shooter.OnAttackImpact().Subscribe(lifetime_, [this, &projectiles, &shooter](Vector2 shotPoint) {
      Impact(shooter, [&](DamageTargets targets) { Shoot(projectiles, shooter, targets, shotPoint, shooter.ProjectileSpeed()); });
    });
  });
}

// Blocking comes first in the rank, then the air preference, then earlier targets, then distance.
// Take a gunner with two targets, a blocked ground enemy A within range and a free air enemy B. A
// is offered as blocked with priority 1 and again as not blocked with priority 1, B as not blocked
// with priority 0. The order is A, B, A, so one shot goes to each; without B, both go to A.
Targets AllyShooterUnitAttacker::TargetsOf(const IAllyUnit& shooter) const {
  const BodyArea& body = shooter.BodyArea();
  const Pixel range = AttackRangeOf(shooter);
  const DamageTargets previous = shooter.AttackStatus().PrevAttackTargets();
  Ranking<TargetRank> ranking;
  const auto offer = [&](const EnemyFootprint& footprint, bool isNotBlocked) {
    IEnemyUnit& enemy = *footprint.Unit;
    if (enemy.IsDead()) return;
    ranking.Offer(enemy, {isNotBlocked, PriorityByGroundOrAir(shooter, footprint), !Contains(previous, enemy),
                          footprint.DistanceFrom(body)});
  };
  for (const EnemyFootprint& footprint : units_.GetEnemyFootprints()) {
    // The two tests are independent on purpose of the double offer: an enemy blocked outside the
    // attack range is still offered once. Making the second an else would take away the repeated
    // shot.
    if (BlockerOf(*footprint.Unit) == &shooter) offer(footprint, /*isNotBlocked=*/false);
    if (footprint.IsReachedFrom(body, range)) offer(footprint, /*isNotBlocked=*/true);
  }
  return ranking.Best(TargetCountOf(shooter));
}

UnitRecoverer::UnitRecoverer(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                             const IAllySpawner& allies)
    : AllyAttackSystem(time, mode, units, UnitType::Healer) {
  allies.OnSpawnedMelee().Subscribe(lifetime_, [this](const AllySpawnResult<IAllyMelee>& spawned) {
    IAllyMelee& healer = *spawned.Unit;
    // Healers spawn through the melee stream, and MeleeUnitAttacker skips them there, so each
    // unit's impact is handled by one system.
    if (healer.UnitType() != UnitType::Healer) return;
    healer.OnAttackImpact().Subscribe(lifetime_, [this, &healer] {
      Impact(healer, [&](DamageTargets targets) {
        for (const IDamageable* target : targets) SendHealToUnit::Do(healer.AttackStatus(), target->DamageStatus());
      });
    });
  });
}

// Uses a single number as its key, so neither earlier targets nor distance count in the choice.
// The healer itself and dead allies are left out before ranking.
Targets UnitRecoverer::TargetsOf(const IAllyUnit& healer) const {
  Ranking<float> ranking;
  for (IAllyUnit* ally : units_.GetAllyList()) {
    if (ally == &healer || ally->IsDead() || !healer.AttackAreaStatus().IsInRange(healer.BodyArea(), *ally)) continue;
    // The highest rate first, even one that lacks nothing; equal rates keep the list's order.
    ranking.Offer(*ally, -ally->HP().Rate());
  }
  return ranking.Best(TargetCountOf(healer));
}

ChargerUnitAttacker::ChargerUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode,
                                         const ISpawnedUnitList& units, const IAllySpawner& allies,
                                         const ISendDamageToUnit& sendDamage, const IVfxCollection& vfx)
    : PlaySystem(time, mode), units_(units), sendDamage_(sendDamage), vfx_(vfx) {
  allies.OnSpawnedCharge().Subscribe(lifetime_, [this](const AllySpawnResult<IAllyCharger>& spawned) { Watch(*spawned.Unit); });
}

// Only advances the cool time. The answer of CoolDown is dropped because the start of an attack
// comes from the routine watched in Watch.
void ChargerUnitAttacker::Tick() {
  for (const IAllyUnit* ally : units_.GetAllyList()) {
    if (ally->UnitType() == UnitType::Charger) CoolDown(*ally, time_);
  }
}

void ChargerUnitAttacker::Watch(IAllyCharger& charger) {
  charger.OnAttackImpact().Subscribe(lifetime_, [this, &charger](MotionNumber motion) { Impact(charger, motion); });
  charger.UnitRoutineType().Subscribe(lifetime_, [&charger](RoutineType routine) {
    if (routine != RoutineType::Combat || IsImmobile(charger)) return;
    IDamageable* target = charger.Target();
    // Unlike TryAttackStart, this starts the attack even without a target, with an empty list.
    // Impact then looks at that list if there is still no target.
    charger.AttackStatus().AttackStart(target ? Targets{target} : Targets{});
  });
}

// Reads the target afresh, so the blow lands on whatever the charger aims at now, not on what it
// had at the start. An immobile charger neither deals damage nor records the impact.
void ChargerUnitAttacker::Impact(IAllyCharger& charger, MotionNumber motion) const {
  if (IsImmobile(charger)) return;
  IUnitAttackStatus& attack = charger.AttackStatus();
  // With no target now, the impact is recorded only if one of the targets from the start has
  // despawned. If the attack started with an empty list, nothing is recorded.
  if (IDamageable* target = charger.Target()) {
    sendDamage_.Do(charger, target->DamageStatus(), vfx_.GetAttack(charger.UnitId(), motion));
    attack.PostAttackImpact(Targets{target});
  } else if (std::ranges::any_of(attack.AttackTargets(), &IDamageable::IsDespawned)) {
    // A swing at a target that has just left still counts as an attack.
    attack.PostAttackImpact(attack.AttackTargets());
  }
}

}  // namespace Vorlan::Domain::InGame::UseCase

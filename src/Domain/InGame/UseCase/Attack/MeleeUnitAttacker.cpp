/*
 * Runs close combat for melee allies and for enemies that strike their blocker. Allies follow the
 * cycle of AllyAttackSystem with a ranked choice among ground enemies, while an enemy has at most
 * one target, the ally that blocks it. Both sides meet in Strike, which picks the visual effects
 * and sends the damage. Bosses are subscribed here for their melee impacts only.
 */
#include "Domain/InGame/UseCase/Attack/MeleeUnitAttacker.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

// An empty list means that nobody blocks the enemy; TryAttackStart then starts nothing.
Targets BlockerAsTarget(const IEnemyUnit& enemy) {
  IAllyUnit* blocker = BlockerOf(enemy);
  return blocker ? Targets{blocker} : Targets{};
}

}  // namespace

MeleeUnitAttacker::MeleeUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode,
                                     const ISpawnedUnitList& units, const IAllySpawner& allies, const IEnemySpawner& enemies,
                                     const ISendDamageToUnit& sendDamage, const IVfxCollection& vfx,
                                     const IMeleeVfxOverrider& vfxOverrides)
    : AllyAttackSystem(time, mode, units, UnitType::Melee), sendDamage_(sendDamage), vfx_(vfx), vfxOverrides_(vfxOverrides) {
  allies.OnSpawnedMelee().Subscribe(lifetime_, [this](const AllySpawnResult<IAllyMelee>& spawned) {
    // Healers arrive on this stream too, but their impacts belong to UnitRecoverer.
    if (spawned.Unit->UnitType() != UnitType::Healer) WatchImpacts(*spawned.Unit);
  });
  enemies.OnSpawnedMelee().Subscribe(lifetime_, [this](EnemySpawnResult<IEnemyMelee> spawned) { WatchImpacts(*spawned.Unit); });
  enemies.OnSpawnedBoss().Subscribe(lifetime_,
                                    [this](EnemySpawnResult<IEnemyBoss> spawned) { WatchImpacts(spawned.Unit->AsMelee()); });
}

bool MeleeUnitAttacker::ExecuteEnemyAttack(IEnemyUnit& enemy) {
  return CoolDownEnemy(enemy, time_) && TryAttackStart(enemy, BlockerAsTarget(enemy));
}

void MeleeUnitAttacker::Tick() {
  // The base tick serves the allies, and it must be called because this override replaces it.
  // Enemies follow in the same tick.
  AllyAttackSystem::Tick();
  const auto strikers = units_.GetEnemyFootprints().Select(
      [](const EnemyFootprint& enemy) { return enemy.AttackActionType == AttackActionType::Melee && !enemy.IsNamed; });
  for (IEnemyUnit* enemy : strikers) ExecuteEnemyAttack(*enemy);
}

Targets MeleeUnitAttacker::TargetsOf(const IAllyUnit& ally) const {
  const BodyArea& body = ally.BodyArea();
  const Pixel range = AttackRangeOf(ally);
  const DamageTargets previous = ally.AttackStatus().PrevAttackTargets();
  Ranking<TargetRank> ranking;
  for (const EnemyFootprint& footprint : units_.GetEnemyFootprints()) {
    IEnemyUnit& enemy = *footprint.Unit;
    // Air enemies are never chosen, even within range.
    if (!footprint.IsReachedFrom(body, range) || !IsGround(footprint.MoveType) || enemy.IsDead()) continue;
    // An enemy blocked by this ally comes first, then earlier targets, then the nearest. A blocked
    // newcomer at distance 5 therefore precedes an earlier target at distance 1 that this ally
    // does not block.
    ranking.Offer(enemy, {.IsNotBlocked = BlockerOf(enemy) != &ally,
                          .IsNewcomer = !Contains(previous, enemy),
                          .Distance = footprint.DistanceFrom(body)});
  }
  return ranking.Best(TargetCountOf(ally));
}

void MeleeUnitAttacker::WatchImpacts(IAllyMelee& ally) {
  ally.OnAttackImpact().Subscribe(lifetime_, [this, &ally](MotionNumber motion) {
    Impact(ally, [&](DamageTargets targets) { Strike(ally, targets, vfx_.GetAttack(ally.UnitId(), motion)); });
  });
}

void MeleeUnitAttacker::WatchImpacts(IEnemyMelee& enemy) {
  enemy.OnAttackImpact().Subscribe(lifetime_, [this, &enemy] {
    // The blocker is looked up again at the impact. If it has gone since the start, nobody is
    // struck and an empty list is recorded.
    const Targets targets = BlockerAsTarget(enemy);
    Strike(enemy, targets, vfx_.GetAttack(enemy.EnemyUnitId()));
    enemy.AttackStatus().PostAttackImpact(targets);
  });
}

void MeleeUnitAttacker::Strike(IAttackable& attacker, DamageTargets targets, const VfxNames& usualVfx) const {
  for (const IDamageable* target : targets) {
    // Looked up by the attacker, not by the target; null means that the usual effects apply.
    const VfxNames* replacement = vfxOverrides_.GetOverrideVfx(attacker.AttackerUniqueIndex());
    sendDamage_.Do(attacker, target->DamageStatus(), replacement ? *replacement : usualVfx);
  }
}

}  // namespace Vorlan::Domain::InGame::UseCase

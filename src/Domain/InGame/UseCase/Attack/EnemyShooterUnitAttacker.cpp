/*
 * Runs the attacks of shooting enemies and remembers, for each enemy, which allies were put within
 * its range and in what order. Placing an ally or completing its relocation registers it as the
 * newest; starting a relocation, leaving the field or ceasing to be a candidate removes it.
 * TargetsOf turns that memory into a ranking, used both when an attack starts and again when the
 * view reports the impact. The memory is keyed by and filled with plain pointers, so both removal
 * subscriptions are needed to keep it free of units that have left.
 */
#include "Domain/InGame/UseCase/Attack/EnemyShooterUnitAttacker.h"

#include <algorithm>
#include <span>

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::UseCase {

EnemyShooterUnitAttacker::EnemyShooterUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode,
                                                   const ISpawnedUnitList& units, const IAllySpawner& allies,
                                                   const IEnemySpawner& enemies, IProjectilePool& projectiles)
    : PlaySystem(time, mode), units_(units), projectiles_(projectiles) {
  allies.OnSpawnedUnit().Subscribe(lifetime_, [this](IAllyUnit* ally) { Watch(*ally); });
  units.GetAllyList().ObserveRemove().Subscribe(lifetime_, [this](const auto& removed) { Forget(*removed.value); });
  units.GetEnemyList().ObserveRemove().Subscribe(lifetime_,
                                                 [this](const auto& removed) { priorityTargets_.erase(removed.value); });

  const auto watchImpacts = [this](const auto& spawned) {
    spawned.Unit->OnAttackImpact().Subscribe(
        lifetime_, [this, enemy = spawned.Unit](Vector2 shotPoint) { EnemyAttackImpact(*enemy, shotPoint); });
  };
  enemies.OnSpawnedAir().Subscribe(lifetime_, watchImpacts);
  enemies.OnSpawnedShooter().Subscribe(lifetime_, watchImpacts);
}

bool EnemyShooterUnitAttacker::ExecuteEnemyAttack(IEnemyUnit& enemy) {
  // The order matters: targets are chosen, and stale entries dropped, only once the enemy is free
  // to attack.
  return CoolDownEnemy(enemy, time_) && TryAttackStart(enemy, TargetsOf(enemy));
}

void EnemyShooterUnitAttacker::EnemyAttackImpact(IEnemyUnit& enemy, Vector2 shotPoint) {
  const IShooter* shooter = enemy.AsShooter();
  if (!shooter) Fail("Enemy {} cannot shoot", enemy.EnemyUnitId().Value());
  // One list serves both the shots and the record of the impact. It may be empty, in which case
  // nothing is launched but the impact is still recorded.
  const Targets targets = TargetsOf(enemy);
  Shoot(projectiles_, enemy, targets, shotPoint, shooter->ProjectileSpeed());
  enemy.AttackStatus().PostAttackImpact(targets);
}

void EnemyShooterUnitAttacker::Tick() {
  const auto shooters = units_.GetEnemyFootprints().Select(
      [](const EnemyFootprint& enemy) { return enemy.AttackActionType == AttackActionType::Shoot && !enemy.IsNamed; });
  for (IEnemyUnit* enemy : shooters) ExecuteEnemyAttack(*enemy);
}

void EnemyShooterUnitAttacker::Watch(IAllyUnit& ally) {
  Register(ally);
  ally.Placement().Relocator().OnCompletePrepare().Subscribe(lifetime_, [this, &ally] {
    // A view without a relocation animation has already completed the move.
    if (IsRelocating(ally)) Forget(ally);
  });
  ally.Placement().OnRelocatingComplete().Subscribe(lifetime_, [this, &ally] { Register(ally); });
}

// Forgetting first moves an ally that was already listed to the newest place and prevents
// duplicates. Only enemies present at this moment are considered; one that spawns later does not
// list the ally until it is registered again.
void EnemyShooterUnitAttacker::Register(const IAllyUnit& ally) {
  Forget(ally);
  for (const IEnemyUnit* enemy : units_.GetEnemyList()) {
    if (enemy->AttackActionType() == AttackActionType::Shoot && enemy->AttackAreaStatus().IsInRange(enemy->BodyArea(), ally)) {
      priorityTargets_[enemy].push_back(&ally);
    }
  }
}

void EnemyShooterUnitAttacker::Forget(const IAllyUnit& ally) {
  for (auto& [enemy, allies] : priorityTargets_) std::erase(allies, &ally);
}

Targets EnemyShooterUnitAttacker::TargetsOf(const IEnemyUnit& enemy) {
  const BodyArea& body = enemy.BodyArea();
  const Pixel range = AttackRangeOf(enemy);
  IAllyUnit* blocker = BlockerOf(enemy);
  const auto isCandidate = [&](const IAllyUnit* ally) {
    return body.Reaches(ally->BodyArea(), range) && ally != blocker && !ally->IsDead() && !IsRelocating(*ally);
  };

  std::span<const IAllyUnit* const> listed;
  if (const auto entry = priorityTargets_.find(&enemy); entry != priorityTargets_.end()) {
    // Dropping is lasting: an ally that falls out of reach and comes back within it is still a
    // candidate, but ranks as unlisted until it is registered again.
    std::erase_if(entry->second, [&](const IAllyUnit* ally) { return !isCandidate(ally); });
    listed = entry->second;
  }

  Ranking<TargetRank> ranking;
  // The default rank has IsNotBlocked false, so the blocker precedes every other ally. It is
  // offered without the candidate tests, and those exclude it from the loop, so it appears once.
  if (blocker) ranking.Offer(*blocker, {});
  for (IAllyUnit* ally : units_.GetAllyList()) {
    if (!isCandidate(ally)) continue;
    // Counts the listed allies that are newer than this one. With A, B, C listed oldest first, C
    // gets 0, B gets 1 and A gets 2, while an unlisted ally gets 3 and so follows them all. Listed
    // allies never tie, so the two fields after this one decide only between unlisted allies.
    const auto newerCount = std::find(listed.rbegin(), listed.rend(), ally) - listed.rbegin();
    ranking.Offer(*ally, {.IsNotBlocked = true,
                          .Priority = static_cast<int>(newerCount),
                          .IsNewcomer = !Contains(enemy.AttackStatus().AttackTargets(), *ally),
                          .Distance = DistanceBetween(body, ally->BodyArea())});
  }
  return ranking.Best(TargetCountOf(enemy));
}

}  // namespace Vorlan::Domain::InGame::UseCase

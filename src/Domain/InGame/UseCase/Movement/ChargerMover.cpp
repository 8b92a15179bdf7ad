/*
 * Drives the allies that run at their targets and back to their posts. Each tick acts on a
 * charger's routine: while it stays it looks for a target, and while it moves its move status is
 * updated. Runs report completion or cancellation through streams, which set the next routine, and
 * combat itself is left to others. Routine, move status and target are separate pieces of state
 * that must be changed together.
 */
#include "Domain/InGame/UseCase/Movement/ChargerMover.h"

#include <limits>
#include <memory>

#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Route/ChargerMoveStatus.h"
#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

// Replacing the move status also leaves a later `Resume` the sign that the charger was standing.
void StandStill(IAllyCharger& charger, RoutineType routine) {
  charger.ChangeMoveStatus(std::make_shared<ChargerNotMoveStatus>());
  charger.UnitRoutineType().SetValue(routine);
}

/// Back to whatever the attack interrupted.
void Resume(IAllyCharger& charger) {
  // A relocation has set its own routine, which the end of an attack must not overwrite.
  if (IsRelocating(charger)) return;
  // The move status survives the attack, so its type tells what was interrupted: a run goes on as
  // `Movement`, standing as `Stay`.
  const bool wasStanding = dynamic_cast<const ChargerNotMoveStatus*>(charger.MoveStatus().get()) != nullptr;
  charger.UnitRoutineType().SetValue(wasStanding ? RoutineType::Stay : RoutineType::Movement);
}

}  // namespace

ChargerMover::ChargerMover(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                           const IAllySpawner& spawner, const UnitDirectionCalculatorToEnemy& toEnemy,
                           const UnitDirectionCalculatorToOriginPosition& toOrigin)
    : PlaySystem(time, mode), units_(units), toEnemy_(toEnemy), toOrigin_(toOrigin) {
  spawner.OnSpawnedCharge().Subscribe(lifetime_, [this](const AllySpawnResult<IAllyCharger>& spawned) { Watch(*spawned.Unit); });
}

void ChargerMover::Tick() {
  for (IAllyCharger* charger : ChargersOf(units_)) {
    const RoutineType routine = charger->UnitRoutineType().Value();
    if (IsImmobile(*charger)) {
      // Forgetting the target makes the charger choose afresh once it can move again.
      charger->SetTarget(nullptr);
    } else if (charger->IsInAttackAnimation() || charger->IsDespawned()) {
      continue;
    } else if (routine == RoutineType::Movement) {
      charger->MoveStatus()->Update();
    } else if (routine == RoutineType::Stay) {
      LookAround(*charger);
    }
  }
}

void ChargerMover::Watch(IAllyCharger& charger) {
  charger.UnitRoutineType().SetValue(RoutineType::Stay);
  // A cancelled attack must resume too, or the charger would remain in its combat routine.
  Merge(charger.OnAttackComplete(), charger.AttackStatus().OnAttackCancel()).Subscribe(lifetime_, [&charger] {
    Resume(charger);
  });
  charger.Placement().OnRelocatingComplete().Subscribe(lifetime_, [&charger] { StandStill(charger, RoutineType::Stay); });
  charger.Placement().Relocator().OnCompletePrepare().Subscribe(lifetime_, [&charger] {
    charger.SetTarget(nullptr);
    StandStill(charger, RoutineType::Relocating);
  });
}

void ChargerMover::LookAround(IAllyCharger& charger) {
  if (IEnemyDamageable* target = SearchEnemy(charger)) {
    // During the cool time it waits where it is, even away from its post, because an enemy is
    // still there to fight.
    if (!charger.AttackStatus().IsCoolTime()) RunTo(charger, *target);
  } else if (!charger.CurrentDirectionLine().IsEqualsOnLine(charger.Placement().DirectionPointLabel())) {
    RunBack(charger);
  }
}

void ChargerMover::TryNextTarget(IAllyCharger& charger) {
  // Must come before the search, which would otherwise return the old target for as long as it
  // lives.
  charger.SetTarget(nullptr);
  IEnemyDamageable* target = SearchEnemy(charger);
  if (!target) {
    RunBack(charger);
  } else if (charger.AttackStatus().IsCoolTime()) {
    // Standing puts the charger back to `Stay`, so `LookAround` starts the next run once the cool
    // time is over.
    StandStill(charger, RoutineType::Stay);
  } else {
    RunTo(charger, *target);
  }
}

void ChargerMover::RunTo(IAllyCharger& charger, IEnemyDamageable& target) {
  const auto run = std::make_shared<ChargeMoveToTargetStatus>(toEnemy_, time_, charger, target);
  charger.SetTarget(&target);
  charger.ChangeMoveStatus(run);
  run->OnComplete().Subscribe(lifetime_, [&charger] { charger.UnitRoutineType().SetValue(RoutineType::Combat); });
  // A cancelled run goes straight on to another choice, without waiting for a tick in `Stay`.
  run->OnCancel().Subscribe(lifetime_, [this, &charger] { TryNextTarget(charger); });
  charger.UnitRoutineType().SetValue(RoutineType::Movement);
}

void ChargerMover::RunBack(IAllyCharger& charger) {
  // Handed to the run so that it can ask on the way whether a target has turned up.
  const auto hasSeenTarget = [this, &charger] { return SearchEnemy(charger) != nullptr; };
  const auto run = std::make_shared<ChargeMoveToOriginStatus>(toOrigin_, time_, charger, hasSeenTarget);
  charger.ChangeMoveStatus(run);
  // Arrival and interruption end alike: the charger stands, and its next look around decides
  // whether to attack.
  Merge(run->OnComplete(), run->OnCancel()).Subscribe(lifetime_, [&charger] { StandStill(charger, RoutineType::Stay); });
  charger.UnitRoutineType().SetValue(RoutineType::Movement);
}

IEnemyDamageable* ChargerMover::SearchEnemy(const IAllyCharger& charger) const {
  IEnemyDamageable* nearest = charger.Target();
  // A living target is kept even when another enemy has come closer, so the charger does not waver
  // between two.
  if (nearest && !nearest->IsDead()) return nearest;

  nearest = nullptr;
  float shortest = std::numeric_limits<float>::max();
  const auto consider = [&](IEnemyDamageable& candidate) {
    const float distance = toEnemy_.GetShortestDistance(charger, candidate.Placement());
    // On a tie the first candidate stays: an enemy and a fort both at distance 4 yield the enemy,
    // since forts are considered last. A distance of the float maximum is never chosen, so the
    // result can be null.
    if (distance >= shortest) return;
    shortest = distance;
    nearest = &candidate;
  };
  for (IEnemyUnit* enemy : units_.GetEnemyList()) {
    if (IsGround(enemy->MoveType())) consider(*enemy);
  }
  for (IEnemyFort* fort : units_.GetFortList()) consider(*fort);
  return nearest;
}

}  // namespace Vorlan::Domain::InGame::UseCase

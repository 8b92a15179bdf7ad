/*
 * Turns a tick's time into a step along the route, writes the step to the placement and then
 * publishes it, so that listeners find the enemy already moved. A set ally turns a walking tick
 * into an idle event, while a knock-back runs regardless. Attack and knock-back events flip the
 * combat condition, which is not checked here: the caller asks IsMovable.
 */
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"

namespace Vorlan::Domain::InGame::Model {

MoveConditionCombat::MoveConditionCombat(const IEnemyUnit& enemy) {
  enemy.AttackStatus().OnAttackStart().Subscribe(lifetime_, [this] { isSatisfied_ = false; });
  enemy.OnAttackComplete().Subscribe(lifetime_, [this] { isSatisfied_ = true; });
  enemy.OnStartKnockBack().Subscribe(lifetime_, [this] { isSatisfied_ = true; });
  enemy.OnDespawned().Subscribe(lifetime_, [this] { lifetime_.End(); });
}

EnemyMoveStatus::EnemyMoveStatus(const IInGameTime& time, const ReactiveProperty<Speed>& speed, EnemyPlacement& placement,
                                 const UnitDirections& route)
    : time_(time), speed_(speed), placement_(placement), route_(route) {
  route.Validate();
}

void EnemyMoveStatus::Update() {
  if (blockedUnit_) {
    onIdle_.OnNext(PositionDiff(placement_.IsRight()));
    return;
  }
  const auto step = EnemyMoveRoute(placement_, route_).GetNextPosition(speed_.Value().Value() * time_.DeltaTime());
  step.ApplyTo(placement_);
  // ApplyTo leaves this flag out, so a walk stores it itself; UpdateKnockBack has no such line and
  // keeps the walking direction.
  placement_.UpdateIsReverseRoute(step.IsReverse);
  onMove_.OnNext(PositionDiff(step.IsRight));
  if (step.IsComplete) onComplete_.OnNext();
}

void EnemyMoveStatus::UpdateKnockBack() {
  const auto step = EnemyMoveRoute(placement_, route_).GetNextKnockBackPosition(time_.DeltaTime() * KnockBackSpeed);
  step.ApplyTo(placement_);
  onMoveKnockBack_.OnNext(PositionDiff(step.IsRight));
  if (step.IsComplete) onCompleteKnockBack_.OnNext();
}

void EnemyMoveStatus::SetBlockedUnit(IAllyUnit& ally) {
  // Drops the subscriptions to the former ally first; otherwise its despawn would later release
  // the enemy from the new one.
  RemoveBlockedUnit();
  blockedUnit_ = &ally;
  ally.OnDespawned().Subscribe(block_, [this] { RemoveBlockedUnit(); });
  ally.Placement().Relocator().OnCompletePrepare().Subscribe(block_, [this] { RemoveBlockedUnit(); });
}

void EnemyMoveStatus::RemoveBlockedUnit() {
  blockedUnit_ = nullptr;
  block_.Clear();
}

}  // namespace Vorlan::Domain::InGame::Model

/*
 * Implements the start of an enemy's life on the field and its knockback. The constructor turns
 * the spawn order into a unit profile and ties death to removal; the spawner then adds the move
 * status. Knockback takes two paths: the routine and move status drive it for ordinary enemies,
 * while a behaviour tree drives it for named ones.
 */
#include "Domain/InGame/Model/Enemy/EnemyUnitBase.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Unit/UnitSpeedStatus.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

// The order has no continuous count, so each enemy gets 1.
UnitProfile ProfileOf(EnemyIndex index, const EnemySpawnOrder& order) {
  return {.MaxHP = order.MaxHP,
          .Defense = {.UnitIndex = index,
                      .IsBoss = order.IsBoss,
                      .PhysicsDefense = order.PhysicalDefense,
                      .EnergyDefense = order.EnergyDefense},
          .Attack = {.Attack = order.Attack,
                     .PowerType = order.AttackPowerType,
                     .ActionType = order.AttackActionType,
                     .CoolTime = order.AttackCoolTime,
                     .TargetCount = order.AttackTargetCount,
                     .ContinuousCount = AttackContinuousCount(1),
                     .CriticalRate = order.CriticalRate,
                     .CriticalDamageRate = order.CriticalDamageRate},
          .AttackArea = order.AttackArea,
          .BlockLevel = order.BlockLevel,
          .Speed = order.Speed};
}

}  // namespace

EnemyUnitBase::EnemyUnitBase(const EnemySpawn& spawn, const UnitServices& services)
    : UnitBase(spawn.Index, services.Time.TimeScale()), placement_(spawn.Order.DirectionId, spawn.Point), order_(spawn.Order) {
  Assemble(ProfileOf(spawn.Index, order_), {placement_.Position(), order_.FloatingHeight(), order_.HitArea}, services);
  OnDespawned().Subscribe(lifetime_, [this] { UpdateTimeScale(); });
  DamageStatus().OnDead().Subscribe(lifetime_, [this] { Kill(); });
}

EnemyUnitBase::~EnemyUnitBase() = default;

void EnemyUnitBase::SetMoveStatus(const IInGameTime& time, const UnitDirections& route) {
  // A second emplace would destroy the status that earlier callers of MoveStatus() may still point
  // to.
  if (moveStatus_) Fail("An enemy's move status is set only once");
  moveStatus_.emplace(time, SpeedStatus().AffectedSpeed(), placement_, route);
}

// A ground enemy without a move status counts as blockable; an air enemy never does.
bool EnemyUnitBase::IsBlockable() const { return IsGround(MoveType()) && !(moveStatus_ && moveStatus_->BlockedUnit()); }

void EnemyUnitBase::ActiveSkillComplete() { Fail("Enemies have no active skill"); }

void EnemyUnitBase::StartKnockBack() {
  if (IsNamed()) {
    isInBTKnockBack_ = true;
    return;
  }
  // A second push during a knockback is dropped. Otherwise two subscriptions would wait for the
  // same completion and publish it twice.
  if (IsInKnockBack() || IsDespawned() || !moveStatus_) return;
  // The start is published before the routine changes, so IsInKnockBack is not yet true because of
  // this call.
  BeginKnockBack();
  routine_.SetValue(RoutineType::KnockBack);
  moveStatus_->OnCompleteKnockBack().First().Subscribe(lifetime_, [this] {
    // The enemy may have left the field in mid-knockback; it must not be set walking again.
    if (IsDespawned()) return;
    routine_.SetValue(RoutineType::Movement);
    onCompletedKnockBack_.OnNext();
  });
}

void EnemyUnitBase::OnStartBTKnockBack() {
  if (IsNamed()) BeginKnockBack();
}

void EnemyUnitBase::OnCompletedBTKnockBack() {
  if (!IsNamed()) return;
  // Cleared before publishing, so that subscribers already see the knockback as over.
  isInBTKnockBack_ = false;
  onCompletedKnockBack_.OnNext();
}

void EnemyUnitBase::BeginKnockBack() {
  isInAttackAnimation_ = false;
  onStartKnockBack_.OnNext();
}

}  // namespace Vorlan::Domain::InGame::Model

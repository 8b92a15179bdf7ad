/*
 * Handles withdrawal, death, the mass kill and arrivals at the bastion, mostly by reacting to
 * events of units as they join the live lists.
 */
#include "Domain/InGame/UseCase/Spawn/Despawning.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Domain::InGame::UseCase {

void WithdrawalAlly::Do(IAllyUnit& unit) {
  // Without this check, a call for an ally that has already left would refund its cost and raise
  // the withdrawal count again.
  if (unit.IsDespawned()) return;
  deck_.Get(unit.Index())->IncrementWithdrawalCount();
  cost_.IncreaseCost(unit.CostRecoverValue());
  // The ally leaves the list before `Withdrawal` runs, the reverse of the order used for a dead
  // one.
  field_.RemoveAlly(unit);
  unit.Withdrawal();
}

DespawnAllyOnDead::DespawnAllyOnDead(IAllyUnitAdditive& field, const ISpawnedUnitList& units) {
  WatchArrivals(units.GetAllyList(), lifetime_, [this, &field](IAllyUnit& ally) {
    ally.DamageStatus().OnDead().First().Subscribe(lifetime_, [&field, &ally] {
      ally.Despawn();
      field.RemoveAlly(ally);
    });
  });
}

void DespawnEnemiesWithoutBoss::Do() {
  // A kill can lead to the enemy's removal from the live list, so the loop walks a snapshot
  // instead.
  for (IEnemyUnit* enemy : units_.GetEnemyList().Snapshot()) {
    if (enemy->IsBoss()) continue;
    // Its death is to play although the battle may stand still.
    enemy->ChangeTimeScale(static_cast<float>(preferences_.InGameSpeed()));
    enemy->Kill();
  }
}

DamageToBastion::DamageToBastion(IBastion& bastion, const ISpawnedUnitList& units) {
  WatchArrivals(units.GetEnemyList(), lifetime_, [this, &bastion](const IEnemyUnit& enemy) {
    enemy.OnDespawned().Subscribe(lifetime_, [&bastion, &enemy](DespawnedReason reason) {
      if (!IsReachBastion(reason.ReasonType)) return;
      enemy.IsBoss() ? bastion.ForceDeath() : bastion.Damage(1);
    });
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase

#include "Domain/InGame/Model/Unit/EnemyFootprints.h"

#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Domain::InGame::Model {

void EnemyFootprints::Add(IEnemyUnit& enemy) {
  rows_.push_back({.Unit = &enemy,
                   .Body = enemy.BodyArea(),
                   .MoveType = enemy.MoveType(),
                   .AttackActionType = enemy.AttackActionType(),
                   .IsNamed = enemy.IsNamed()});
}

}  // namespace Vorlan::Domain::InGame::Model

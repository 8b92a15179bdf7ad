#include "Domain/InGame/Model/Value/BattleIds.h"

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

AllyUnitId AttackerUnitId::AsAllyUnitId() const {
  if (!isAlly_) Fail("IsAlly is false");
  return AllyUnitId(value_);
}

EnemyUnitId AttackerUnitId::AsEnemyUnitId() const {
  if (isAlly_) Fail("IsAlly is true");
  return EnemyUnitId(value_);
}

}  // namespace Vorlan::Domain::InGame::Model

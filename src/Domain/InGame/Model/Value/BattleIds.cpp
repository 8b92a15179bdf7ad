/*
 * Writes unit indices as log text and turns an attacker's id back into the typed id of its side.
 */
#include "Domain/InGame/Model/Value/BattleIds.h"

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

std::string UniqueUnitIndex::ToString() const {
  const auto [record, side] = [this]() -> std::pair<std::string_view, std::string_view> {
    switch (type_) {
      case UniqueUnitIndexType::Ally:
        return {"InDeckIndex", "Ally"};
      case UniqueUnitIndexType::Enemy:
        return {"EnemyIndex", "Enemy"};
      case UniqueUnitIndexType::None:
        break;
    }
    // A default index ends here and reads "UniqueUnitIndex { IndexType = None, Value = 0 }".
    return {"UniqueUnitIndex", "None"};
  }();
  return std::string(record) + " { IndexType = " + std::string(side) + ", Value = " + std::to_string(value_) + " }";
}

AllyUnitId AttackerUnitId::AsAllyUnitId() const {
  // The stored text does not tell the sides apart, so the flag set at construction decides.
  if (!isAlly_) Fail("IsAlly is false");
  return AllyUnitId(value_);
}

EnemyUnitId AttackerUnitId::AsEnemyUnitId() const {
  if (isAlly_) Fail("IsAlly is true");
  return EnemyUnitId(value_);
}

}  // namespace Vorlan::Domain::InGame::Model

/*
 * Reduces master rows to a resource id and a few type values, with no regard to level or
 * ownership, and gives none when a row is missing.
 */
#include "Data/Translation/Unit/UiUnit.h"

namespace Vorlan::Data::Translation {

using namespace UnitModel;

std::optional<UiUnitModel> UiUnit::GetUnit(std::int64_t unitId) const {
  // Id 0 skips the lookup, which would log an unknown unit. The null then passes through the class
  // step to the single check below.
  const auto unit = unitId != 0 ? showUnit_.GetData(unitId) : nullptr;
  const auto unitClass = unit ? classes_.GetData(unit->ClassId) : nullptr;
  if (!unitClass) return std::nullopt;
  return UiUnitModel{ResourceId::FromNumber(unit->ResourceId), UnitType{unitClass->UnitType}};
}

// Enemies are read straight from their table, so no show date applies to them.
std::optional<UiEnemyModel> UiUnit::GetEnemy(std::int64_t enemyId) const {
  const auto enemy = enemyId != 0 ? enemies_.GetData(enemyId) : nullptr;
  if (!enemy) return std::nullopt;
  return UiEnemyModel{ResourceId::FromNumber(enemy->ResourceId), GroundOrAir{enemy->MoveType},
                      AttackActionType{enemy->AttackActionType}};
}

}  // namespace Vorlan::Data::Translation

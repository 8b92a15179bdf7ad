#pragma once

#include <cstdint>
#include <optional>

#include "Data/Translation/Unit/ShowUnit.h"
#include "Domain/Unit/Model/Enemy.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Data::Translation {

/// Builds the little that an icon or a figure needs of a unit or an enemy. Id 0 is nobody.
class UiUnit {
 public:
  UiUnit(const Master::UnitClasses& classes, const Master::UnitEnemies& enemies, const ShowUnit& showUnit)
      : classes_(classes), enemies_(enemies), showUnit_(showUnit) {}

  [[nodiscard]] std::optional<UnitModel::UiUnitModel> GetUnit(std::int64_t unitId) const;
  [[nodiscard]] std::optional<UnitModel::UiEnemyModel> GetEnemy(std::int64_t enemyId) const;

 private:
  const Master::UnitClasses& classes_;
  const Master::UnitEnemies& enemies_;
  const ShowUnit& showUnit_;
};

}  // namespace Vorlan::Data::Translation

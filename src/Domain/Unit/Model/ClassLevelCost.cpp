/*
 * Cleans the material lists of class levels and looks costs up by level, returning copies that
 * callers may change freely.
 */
#include "Domain/Unit/Model/ClassLevelCost.h"

#include <algorithm>
#include <utility>

namespace Vorlan::Domain::Unit::Model {

ClassLevelCost::ClassLevelCost(int classID, int classLevel, std::vector<CostItem> items)
    : ClassID(classID), ClassLevel(classLevel), CostItems(std::move(items)) {
  std::erase_if(CostItems, [](const CostItem& item) { return item.ItemID == 0 || item.Amount == 0; });
}

std::optional<ClassLevelCost> ClassLevelCosts::GetCost(int classLevel) const {
  // Costs may be in any order, hence the linear search; the first match wins.
  const auto found = std::ranges::find(Costs, classLevel, &ClassLevelCost::ClassLevel);
  if (found == Costs.end()) return std::nullopt;
  return *found;
}

std::vector<ClassLevelCost> ClassLevelCosts::GetCosts(int startLevel, int endLevel) const {
  std::vector<ClassLevelCost> costs = Costs;
  // With levels 5, 2 and 3 stored, GetCosts(3, 5) returns 3 and then 5. A start above the end
  // returns nothing.
  std::erase_if(costs, [&](const ClassLevelCost& cost) { return cost.ClassLevel < startLevel || cost.ClassLevel > endLevel; });
  std::ranges::stable_sort(costs, {}, &ClassLevelCost::ClassLevel);
  return costs;
}

}  // namespace Vorlan::Domain::Unit::Model

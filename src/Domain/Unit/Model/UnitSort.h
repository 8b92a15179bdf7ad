#pragma once

#include <utility>

#include "Domain/Sorting.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Unit::Model {

using Domain::OrderType;

/// The keys of a unit list. `Affinity` orders by unit id.
enum class SortType { Obtained, TotalPower, Class, Attribute, Name, EventBonus, Affinity };

/// The names that the player reads.
std::string_view GetName(SortType type);

/// Orders the unit lists of one menu, and remembers the key and the direction that the player chose there.
class UnitSort : public SortChoice<UnitSort, SortType> {
 public:
  UnitSort() : SortChoice(Model::SortType::Obtained, Domain::OrderType::Ascending) {}

  void SetUnitList(UnitList units) { units_ = std::move(units); }

  /// Ties go by level and then by unit id, in the same direction as the key.
  [[nodiscard]] UnitList GetUnits() const;

 private:
  UnitList units_;
};

using IUnitSort = UnitSort;

}  // namespace Vorlan::Domain::Unit::Model

/*
 * Turns the chosen sort type into a label and into an ordered copy of the stored units. Each type
 * supplies only its leading key; one shared lambda adds the tie-breakers and the direction.
 */
#include "Domain/Unit/Model/UnitSort.h"

#include <tuple>

namespace Vorlan::Domain::Unit::Model {

std::string_view GetName(SortType type) {
  switch (type) {
    case SortType::Obtained:
      return "入手";
    case SortType::TotalPower:
      return "総合力";
    case SortType::Class:
      return "クラス";
    case SortType::Attribute:
      return "属性";
    case SortType::Name:
      return "名前";
    case SortType::EventBonus:
      return "ボーナス";
    case SortType::Affinity:
      return "特効";
  }
  return "";
}

UnitList UnitSort::GetUnits() const {
  const auto sorted = [this](auto key) {
    // Sorts a copy, so the stored list keeps its order for the next choice. Two units of equal
    // total power at levels 10 and 20 come out 10 first when ascending and 20 first when
    // descending.
    UnitList units = units_;
    SortBy(units, OrderType(),
           [&](const UnitPtr& unit) { return std::tuple(key(*unit), unit->TotalStatus().Level(), unit->Profile().UnitID); });
    return units;
  };
  switch (SortType()) {
    case SortType::Obtained:
      return sorted([](const Unit& unit) { return unit.Profile().CreatedAt; });
    case SortType::TotalPower:
      return sorted([](const Unit& unit) { return unit.TotalStatus().TotalPower(); });
    case SortType::Class:
      return sorted([](const Unit& unit) { return unit.ClassStatus().Id(); });
    case SortType::Attribute:
      return sorted([](const Unit& unit) { return unit.Status().Attribute(); });
    case SortType::Name:
      return sorted([](const Unit& unit) { return Collated{unit.Profile().NameRuby}; });
    case SortType::EventBonus:
      return sorted([](const Unit& unit) { return unit.EventBonus(); });
    case SortType::Affinity:
      // Differing ids settle the order here, so the level counts only between units with the same
      // id.
      return sorted([](const Unit& unit) { return unit.Profile().UnitID; });
  }
  return units_;
}

}  // namespace Vorlan::Domain::Unit::Model

/*
 * Pairs a unison with the units that share it and works out whether enough of them are owned to
 * activate it.
 */
#include "Domain/Unit/Model/Unison.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Domain::Unit::Model {

std::optional<UnisonUnits> UnisonUnits::Create(int unisonId, std::vector<UnisonUnit> units) {
  if (units.empty()) {
    Log::Error("Unison {} has no units.", unisonId);
    return std::nullopt;
  }
  const auto& unisons = units.front().Unit->Unisons().UnisonList;
  const auto unison = std::ranges::find(unisons, unisonId, &Unison::UnisonId);
  if (unison == unisons.end()) {
    Log::Error("Unit {} does not have unison {}.", units.front().Unit->Profile().UnitID, unisonId);
    return std::nullopt;
  }
  // Counted before the move below empties `units`. With a condition value of 3, two owned units
  // out of four give false and three give true.
  const bool isActivated = std::ranges::count_if(units, &UnisonUnit::HasUnit) >= (*unison)->ConditionValue();
  return UnisonUnits{*unison, std::move(units), isActivated};
}

}  // namespace Vorlan::Domain::Unit::Model

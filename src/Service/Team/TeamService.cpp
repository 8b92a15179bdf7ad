/*
 * Turns a team into its unisons in two passes: the first files the unit of every filled slot under
 * its unison ids, the second builds a result from each group.
 */
#include "Service/Team/TeamService.h"

#include "Core/OrderedMap.h"

namespace Vorlan::Service::Team {

using Domain::Unit::Model::UnisonUnit;
using Domain::Unit::Model::UnisonUnits;

std::vector<UnisonUnits> TeamService::RequestGetUnisonUnitsList(const Model::Team& team) const {
  OrderedMap<int, std::vector<UnisonUnit>> members;
  for (const auto& slot : team.Slots()) {
    if (slot->IsEmpty()) continue;
    // A unit with several unisons is filed under each: if A has 1 and 2 and B has 2, the groups
    // are 1: {A} and 2: {A, B}.
    for (const auto& unison : slot->Unit()->Unisons().UnisonList) members[unison->UnisonId()].push_back({slot->Unit(), true});
  }

  std::vector<UnisonUnits> unisons;
  for (const auto& [unisonId, units] : members) {
    // Create may give nothing for a group, and that unison is then left out.
    if (auto unison = UnisonUnits::Create(unisonId, units)) unisons.push_back(*std::move(unison));
  }
  return unisons;
}

}  // namespace Vorlan::Service::Team

/*
 * Picks the current team from the stored ones and turns an edited team into the form the server
 * takes. Reads go through the team translation, and an update writes nothing to the store here.
 */
#include "Data/Repository/Player/TeamRepository.h"

#include "Core/Log.h"
#include "Data/Api/Connector/UnitApis.h"

namespace Vorlan::Data::Repository {
namespace {

namespace TeamModel = Domain::Team::Model;

/// The unit's id and three gadget ids, joined by "_", with 0 for what is not there.
std::string Encode(const TeamModel::Slot& slot) {
  // A place beyond the end of the list counts like an empty one, so a slot with unit 1001 and just
  // gadget 7 in its first place becomes "1001_7_0_0".
  const auto gadgetAt = [&places = slot.GadgetSlots()](std::size_t index) {
    return index < places.size() && !places[index]->IsEmpty() ? places[index]->Gadget()->Id() : 0;
  };
  return fmt::format("{}_{}_{}_{}", slot.IsEmpty() ? 0 : slot.Unit()->Profile().UnitID, gadgetAt(0), gadgetAt(1), gadgetAt(2));
}

}  // namespace

TeamModel::TeamPtr TeamRepository::RequestGetCurrentTeam() const {
  if (stored_.GetList().empty()) {
    Log::Warning("The player has no team.");
    return nullptr;
  }
  const auto main = stored_.GetData(mainTeam_.TeamID());
  // Taking the front is possible because an empty list has already returned above.
  return teams_.TranslateUserTeam(main ? *main : *stored_.GetList().front());
}

void TeamRepository::RequestUpdateTeam(Lifetime& lifetime, const TeamModel::Team& team, Completion<> succeeded,
                                       Completion<> failed) {
  Api::PostParameter::TeamUpdate form{.TeamId = team.ID(), .Name = team.Name()};
  // An empty slot is sent too, as "0_0_0_0" if it has no gadgets, so the later slots keep their
  // positions.
  for (const auto& slot : team.Slots()) form.Slots.push_back(Encode(*slot));
  api_.UpdateTeam(lifetime, form, succeeded, failed);
}

int TeamRepository::RequestTotalEventBonus(int teamId, int groupId) const {
  const auto team = stored_.GetData(teamId);
  return team ? teams_.TranslateTotalEventBonus(*team, groupId) : 0;
}

}  // namespace Vorlan::Data::Repository

/*
 * Builds the user's teams from their stored rows: a team has slots, and a slot has a unit and its
 * gadget places. An id of 0 marks an empty slot or place, which is kept so that positions stay
 * right.
 */
#include "Data/Translation/Team.h"

#include <map>

#include "Data/Translation/Gadget.h"
#include "Data/Translation/Rows.h"
#include "Data/Translation/Unit/Unit.h"

namespace Vorlan::Data::Translation {

namespace TeamModel = Domain::Team::Model;

TeamModel::TeamsPtr Team::TranslateUserTeams() const {
  auto teams = TranslateEach(teams_.GetList(), [this](const auto& row) { return TranslateUserTeam(*row); });
  return std::make_shared<TeamModel::Teams>(std::move(teams), mainTeam_);
}

TeamModel::TeamPtr Team::TranslateUserTeam(const Owned::Team& row) const {
  // Lives for one team, so that a unit standing in several slots is translated once and shared by
  // them.
  std::map<std::int64_t, UnitModel::UnitPtr> members;
  std::vector<TeamModel::SlotPtr> slots;
  for (const Owned::Team::Slot& slot : row.Slots) {
    UnitModel::UnitPtr& unit = members[slot.UnitID];
    if (!unit && slot.UnitID != 0) unit = units_.TranslateUserUnit(slot.UnitID);
    // The size before the push is the index of the new slot, counted from 0.
    slots.push_back(std::make_shared<TeamModel::Slot>(static_cast<int>(slots.size()), unit, TranslateGadgetSlots(slot)));
  }
  return std::make_shared<TeamModel::Team>(row.TeamID, row.TeamID == mainTeam_.TeamID(), row.Name, std::move(slots));
}

// The bonus is added up by slot, without merging units that appear twice.
int Team::TranslateTotalEventBonus(const Owned::Team& row, int buffUnitSettingGroupId) const {
  int total = 0;
  for (const Owned::Team::Slot& slot : row.Slots) total += TranslateUnitEventBonus(slot.UnitID, buffUnitSettingGroupId);
  return total;
}

int Team::TranslateUnitEventBonus(std::int64_t unitId, int buffUnitSettingGroupId) const {
  return units_.TranslateEventBonus(unitId, buffUnitSettingGroupId);
}

std::vector<TeamModel::GadgetSlotPtr> Team::TranslateGadgetSlots(const Owned::Team::Slot& slot) const {
  std::vector<TeamModel::GadgetSlotPtr> places;
  for (const int gadgetId : slot.GadgetIDs) {
    // Gadget ids 7, 0 and 9 give places 0, 1 and 2, the middle one with a null gadget.
    places.push_back(std::make_shared<TeamModel::GadgetSlot>(static_cast<int>(places.size()),
                                                             gadgetId != 0 ? gadgets_.TranslateUserGadget(gadgetId) : nullptr));
  }
  return places;
}

}  // namespace Vorlan::Data::Translation

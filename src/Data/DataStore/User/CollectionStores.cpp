/*
 * Turns the slot texts of a wire team into slots, one for each text.
 */
#include "Data/DataStore/User/CollectionStores.h"

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Data::DataStore::User {
namespace {

/// Reads "unit_gadget_gadget_gadget" and ignores anything after that.
std::optional<Team::Slot> ParseSlot(std::string_view text) {
  const std::vector<std::string> ids = Text::Split(text, "_");
  Team::Slot slot;
  // A unit and three gadgets need four parts: "7_1_2" is refused, while "7_1_2_3_9" is read
  // without the 9.
  if (ids.size() <= slot.GadgetIDs.size()) return std::nullopt;

  const auto unitId = Text::ParseNumber<std::int64_t>(ids.front());
  if (!unitId) return std::nullopt;
  slot.UnitID = *unitId;
  for (std::size_t i = 0; i < slot.GadgetIDs.size(); ++i) {
    const auto gadgetId = Text::ParseNumber<int>(ids[i + 1]);
    // One unreadable gadget rejects the whole slot, its unit included.
    if (!gadgetId) return std::nullopt;
    slot.GadgetIDs[i] = *gadgetId;
  }
  return slot;
}

}  // namespace

void Team::Reflection(const Wire::Team& record) {
  TeamID = record.TeamId;
  Name = record.Name;
  Slots.clear();
  for (const std::string_view text : record.SlotsProperty()) {
    const auto slot = ParseSlot(text);
    if (!slot) Log::Error("Slot {} of team {} cannot be read and stays empty.", Slots.size() + 1, TeamID);
    // Pushed even after a failure, so later slots keep their places.
    Slots.push_back(slot.value_or(Slot()));
  }
}

}  // namespace Vorlan::Data::DataStore::User

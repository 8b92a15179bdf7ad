// Saving a team.

#include <set>

#include "Core/Text.h"
#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"
#include "sandbox/Game/Teams.h"

namespace Vorlan::Sandbox {
namespace {

constexpr std::size_t LongestName = 32;

Json::Value UpdateTeam(Call& call) {
  Row& team = OwnedTeam(call, call.Number("TeamId"));
  const std::string& name = call.Text("Name");
  Require(Text::Repair(name) == name && Text::Length(name) <= LongestName, "the name is too long or no text");
  team["Name"] = name;
  std::set<Int> heroes;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const std::vector<Int> ids = call.Numbers(SlotColumn(slot), "_");
    Require(ids.size() == 4, "a slot is a hero and three gadgets");
    if (ids[0] != 0) Require(heroes.insert(OwnedHero(call, ids[0]).Number("UnitId")).second, "a hero is in the team twice");
    for (const Int gadget : std::span(ids).subspan(1)) {
      if (gadget == 0) continue;
      Require(call.player.Store("Gadgets").Find({{"GadgetId", gadget}}), "a gadget is not the player's");
      MarkDone(call, Lesson::Gadget);
    }
    team[SlotColumn(slot)] = fmt::format("{}_{}_{}_{}", ids[0], ids[1], ids[2], ids[3]);
  }
  return {};
}

const Endpoint Endpoints[] = {{Method::Post, "Team/UpdateTeam", UpdateTeam}};

}  // namespace
}  // namespace Vorlan::Sandbox

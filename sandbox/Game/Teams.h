#pragma once

#include "sandbox/Game/Call.h"

/// A team's slot is the text "hero_gadget_gadget_gadget", with 0 for none.
namespace Vorlan::Sandbox {

inline constexpr int TeamCount = 5;
inline constexpr int SlotCount = 12;

inline std::string SlotColumn(Int slot) { return "Slot" + std::to_string(slot); }

/// The player's row of "Teams". Refuses the request for an id that is none.
inline Row& OwnedTeam(Call& call, Int teamId) {
  Row* team = call.player.Store("Teams").Find({{"TeamId", teamId}});
  Require(team, "there is no such team");
  return *team;
}

inline std::vector<Int> HeroesOf(const Row& team) {
  std::vector<Int> heroes;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    if (const Int hero = std::stoll(team.Text(SlotColumn(slot)))) heroes.push_back(hero);
  }
  return heroes;
}

}  // namespace Vorlan::Sandbox

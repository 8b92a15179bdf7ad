// The player's card: the name, the emblems, the favourite hero, the heroes on the card and at home, and the statistics shown.

#include <set>

#include "Core/Text.h"
#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"

namespace Vorlan::Sandbox {
namespace {

// Serves two requests on the player's Profile row, and both answer through Answer, which works out
// the statistics afresh on each call. Update reads and checks the request with Places, Emblem and
// OwnedHero, then replaces the stored row in one assignment. Statistics has two uses: it fills the
// card, and its PlayInfoType numbers are the list that Update checks the player's choice against.
// All lasting state is in call.player.
constexpr std::size_t LongestName = 12;
constexpr Int PlaceCount = 3;

/// The statistics that a card may show, counted from what the player holds now.
Json::Array Statistics(Call& call) {
  // The PlayInfoType numbers are saved in the profile when chosen, so renumbering a row here
  // changes what existing choices mean.
  const Row rank{
      {"PlayInfoType", 1}, {"Name", "プレイヤーランク"}, {"Value", call.player.Single("UserAttribute").Number("Level")}};
  const Row heroes{{"PlayInfoType", 2}, {"Name", "所持ユニット数"}, {"Value", std::ssize(call.player.Store("Units"))}};
  const Row emblems{{"PlayInfoType", 3}, {"Name", "獲得エンブレム数"}, {"Value", std::ssize(call.player.Store("Emblems"))}};
  const Row wins{{"PlayInfoType", 4}, {"Name", "バトル勝利数"}, {"Value", AllTimeTally(call, "Wins")}};
  return {rank, heroes, emblems, wins};
}

/// The stored list of chosen statistics as the card's text "1_3".
std::string Joined(const Json::Value* numbers) {
  std::vector<std::string> parts;
  // A profile without the field gives empty text, as an empty list does.
  if (numbers != nullptr) {
    for (const Json::Value& number : numbers->AsArray()) parts.push_back(std::to_string(std::get<Int>(number.Content())));
  }
  return Text::Join(parts, "_");
}

Json::Value Answer(Call& call) {
  const Row& profile = call.player.Single("Profile");
  // Row(profile) is a copy, so the stored list of numbers is not overwritten by its joined text.
  return Row{{"ProfileInfo", Row(profile).Update({{"PlayInfoTypes", Joined(profile.Find("PlayInfoTypes"))},
                                                  {"PlayInfoType1", 0},
                                                  {"PlayInfoType2", 0},
                                                  {"PlayInfo", Statistics(call)}})}};
}

Json::Value Get(Call& call) { return Answer(call); }

/// Three places of heroes that the player owns, or 0; no hero stands twice.
std::string Places(Call& call, std::string_view field) {
  // With 12 and 7 owned, 12_0_7 passes; 12_7 has too few places and 12_12_0 names a hero twice.
  const std::vector<Int> ids = call.Numbers(field, "_");
  Require(std::ssize(ids) == PlaceCount, "a choice has three places");
  std::set<Int> seen;
  for (const Int id : ids) {
    // Zero is an empty place and may repeat, so it skips both the ownership and the duplicate
    // check.
    if (id == 0) continue;
    OwnedHero(call, id);
    Require(seen.insert(id).second, "a hero stands in two places");
  }
  return call.Text(field);
}

Int Emblem(Call& call, std::string_view field) {
  const Int id = call.Number(field);
  Require(id == 0 || call.player.Store("Emblems").Find({{"EmblemId", id}}) != nullptr, "the emblem is not the player's");
  return id;
}

Json::Value Update(Call& call) {
  const std::string& name = call.Text("Name");
  Require(!name.empty() && Text::Repair(name) == name && Text::Length(name) <= LongestName,
          "the name is empty, too long or no text");
  // The lower bound of 1 means that a favourite must be named, unlike an emblem, where 0 stands
  // for none.
  const Int favourite = call.Number("FavoriteUnitId", 1);
  OwnedHero(call, favourite);
  const Int emblem1 = Emblem(call, "EmblemId1");
  const Int emblem2 = Emblem(call, "EmblemId2");
  Require(emblem1 == 0 || emblem1 != emblem2, "an emblem is worn twice");
  Json::Array chosen;
  const Json::Array offered = Statistics(call);
  for (const Int type : call.Numbers("PlayInfoTypes", "_")) {
    const bool known = std::ranges::any_of(
        offered, [type](const Json::Value& entry) { return std::get<Int>(entry["PlayInfoType"].Content()) == type; });
    Require(known, "there is no such statistic");
    chosen.emplace_back(type);
  }
  // This replaces the whole row, so a field missing from the list is lost. Places still checks its
  // input while the new row is built, before the old one is touched.
  call.player.Single("Profile") = {{"Name", name},
                                   {"FavoriteUnitId", favourite},
                                   {"ProfileUnitPlace", Places(call, "ProfileUnitPlace")},
                                   {"HomeUnitPlace", Places(call, "HomeUnitPlace")},
                                   {"EmblemId1", emblem1},
                                   {"EmblemId2", emblem2},
                                   {"PlayInfoTypes", chosen}};
  return Answer(call);
}

const Endpoint Endpoints[] = {{Method::Get, "Profile", Get}, {Method::Post, "Profile/Update", Update}};

}  // namespace
}  // namespace Vorlan::Sandbox

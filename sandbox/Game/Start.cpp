/*
 * Fills a player with one of the prepared starts described by the game's tables, mostly through
 * the same functions that play uses. Equip runs the steps in an order that later ones rely on: the
 * attributes come before anything that gains experience, the teams before the heroes placed in
 * them, and the profile after the heroes it shows. The announcements gathered on the way are
 * dropped at the end.
 */
#include "sandbox/Game/Start.h"

#include "Core/Log.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"
#include "sandbox/Game/Quest.h"
#include "sandbox/Game/Teams.h"

namespace Vorlan::Sandbox {
namespace {

constexpr int SampleRecordSeconds = 85;

void AddSingles(Call& call, const Row& start) {
  Player& player = call.player;
  // Starting from level 0 lets AddPlayerExp do the rest: reaching level 20 counts as a level-up
  // and leaves 69 of 69 stamina.
  player.Single("UserAttribute") = {
      {"Level", 0}, {"TotalExp", 0}, {"Stamina", 0}, {"StaminaMax", 0}, {"LastHealTime", call.now.ToString()}};
  AddPlayerExp(call, PlayerExpAt(call.data, start.Number("Level")) + start.Number("Exp"));
  player.Single("AppPayAccount") = {{"AppPayUserId", fmt::format("SANDBOX{}", player.id)}};
  player.Single("DayExpBoost") = {{"DayBoostOnCount", 0}, {"BoostGameDate", call.now.Date().ToString()}, {"BoostCount", 0}};
  player.Single("AutoQuestBattle") = NoAutoBattle();
  for (const ItemType type : {ItemType::Diamond, ItemType::PaidDiamond, ItemType::UnitCoin, ItemType::SkipTicket})
    Grant(call, {type, 0});
}

void AddTeams(Call& call) {
  for (int id = 1; id <= TeamCount; ++id) {
    Row& team = call.player.Store("Teams").FindOrAdd({{"TeamId", id}}, {{"Name", fmt::format("チーム{}", id)}});
    // An empty slot. AddHero fills the first number with the hero and the second with the gadget.
    for (int slot = 1; slot <= SlotCount; ++slot) team[SlotColumn(slot)] = "0_0_0_0";
  }
}

void AddHero(Call& call, const Row& hero) {
  const Int id = hero.Number("UnitId");
  const Int skill = hero.Number("SkillLevel");
  // The rarity is part of the item type, added to the value of Hero. The hero must be granted
  // first, because the calls below refuse one that is not owned.
  Grant(call, {ItemType(static_cast<int>(ItemType::Hero) + hero.Number("Rarity")), 1, id});
  // Gives the whole experience of the wanted level, which the hero reaches only as far as its
  // rarity allows.
  AddHeroExp(call, id, call.data["UnitLevelExpSettings"].Get(hero.Only({"Level"})).Number("TotalExp"));
  OwnedHero(call, id)
      .Update(hero.Only({"ClassLevel"}))
      .Update({{"ActiveSkillLevel", skill}, {"PassiveSkillLevel1", skill}, {"PassiveSkillLevel2", skill}});
  // Slot 0 keeps the hero out of the team. Hero 7 with gadget 3 is written as 7_3_0_0.
  if (const Int slot = hero.Number("Slot"))
    OwnedTeam(call, 1)[SlotColumn(slot)] = fmt::format("{}_{}_0_0", id, hero.Number("Gadget"));
}

void AddProfile(Call& call, const Row& start) {
  const Table& heroes = call.player.Store("Units");
  // Places without a hero get 0, so an account with just heroes 5 and 9 shows 5_9_0.
  const auto hero = [&](std::size_t index) { return index < heroes.size() ? heroes[index].Number("UnitId") : 0; };
  const std::string place = fmt::format("{}_{}_{}", hero(0), hero(1), hero(2));
  call.player.Single("Profile") = {{"Name", start.Text("Name")},
                                   {"FavoriteUnitId", hero(0)},
                                   {"ProfileUnitPlace", place},
                                   {"HomeUnitPlace", place},
                                   {"EmblemId1", 1},
                                   {"EmblemId2", 0},
                                   // A new card shows the player's rank and battles won until the player chooses.
                                   {"PlayInfoTypes", Json::Array{Int{1}, Int{4}}}};
}

// Records quests 1 to UpTo without rewards. With an UpTo of 5 and LastOpen set, quests 1 to 4 have
// all three missions done and quest 5 lacks the third.
void AddClears(Call& call, const Row& chapter) {
  const Int last = chapter.Number("UpTo");
  const bool isLastOpen = chapter.At("LastOpen").AsBool();
  for (Int id = 1; id <= last; ++id) {
    const Quest quest(call, QuestKindOf(chapter.Number("Kind")), chapter.Number("ChapterId"), id);
    quest.Record(SampleRecordSeconds, {true, true, id < last || !isLastOpen});
  }
}

}  // namespace

void Equip(Call& call, Start start) {
  const Row key{{"Start", static_cast<int>(start)}};
  const Row& row = call.data["Starts"].Get(key);
  AddSingles(call, row);
  AddTeams(call);
  Grant(call, call.data.ReadItems(row.Text("Items")));
  for (const Row& more : call.data["StartItems"].Where(key)) Grant(call, call.data.ReadItems(more.Text("Items")));
  for (const Row& hero : call.data["StartHeroes"].Where(key)) AddHero(call, hero);
  for (const Row& chapter : call.data["StartClears"].Where(key)) AddClears(call, chapter);
  // Marks every number up to Lessons, including those that have no name in the enum.
  for (int lesson = 1; lesson <= row.Number("Lessons"); ++lesson) MarkDone(call, Lesson(lesson));
  if (const Int wins = row.Number("Wins")) CountForMissions(call, "Wins", wins);
  if (const Int pass = row.Number("UsefulPassId")) AddPass(call, pass);
  for (const Row& pass : call.data["StartSeasonPass"].Where(key))
    call.player.Notes("SeasonPass").push_back(pass.Only({"Point", "IsPaid"}));
  // Reads the first heroes from the store, so it has to follow the loop that adds them.
  AddProfile(call, row);
  // What an account starts with is no news.
  call.announcements.clear();
}

}  // namespace Vorlan::Sandbox

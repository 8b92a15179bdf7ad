// Raising a hero's level, skills and class, setting a gadget's sub-skills and mixing sub-skills.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"

namespace Vorlan::Sandbox {
namespace {

// Handles the requests that use up items to strengthen heroes and gadgets. Skill and class
// upgrades share one pattern: the request names the wanted level, which must be one above the
// present one, a cost row is looked up for it, PayCost takes the price and the new level is
// written to the stored hero. LevelUp instead turns items into experience and leaves the levelling
// to AddHeroExp. MixSubSkills spends sub-skills and draws new ones by chance, while
// EquipGadgetSubSkill writes an owned one into a gadget's slot.
constexpr int MaterialPlaces = 4;
constexpr int SubSkillsPerDraw = 10;
// Five draws of ten make fifty the largest mix; the message in MixSubSkills spells out the allowed
// amounts and must change with these constants.
constexpr int MostDraws = 5;
constexpr Int HighestSubSkillRarity = 4;

/// Takes the materials and the coins of a cost row whose columns are `{itemColumn}{n}` and `Amount{n}`.
void PayCost(Call& call, const Row& cost, const std::string& itemColumn, ItemType type) {
  // For place 1 and itemColumn UnitSkillLevelItemId, the columns read are UnitSkillLevelItemId1
  // and Amount1. A place with id 0 or no amount costs nothing.
  for (int place = 1; place <= MaterialPlaces; ++place) {
    const Int id = cost.Number(itemColumn + std::to_string(place));
    const Int amount = cost.Number("Amount" + std::to_string(place));
    if (id != 0 && amount > 0) Spend(call, {type, amount, id});
  }
  Spend(call, {ItemType::Coin, cost.Number("Coin")});
}

Json::Value LevelUp(Call& call) {
  const Int unitId = call.Number("UnitId");
  Int exp = 0;
  for (const Row& used : call.List("UnitLevelItems", "Items", {"ItemId", "Amount"})) {
    Require(used.Number("Amount") > 0, "an item is used at least once");
    const Row* item = call.data["UnitLevelItems"].Find({{"UnitLevelItemId", used.Number("ItemId")}});
    Require(item, "there is no such item");
    Spend(call, {ItemType::LevelItem, used.Number("Amount"), used.Number("ItemId")});
    // Experience adds up over all the items: 3 of one worth 100 and 2 of one worth 500 give 1300.
    exp += item->Number("Exp") * used.Number("Amount");
  }
  Require(exp > 0, "no item is used");
  const Row& hero = OwnedHero(call, unitId);
  // The level limit depends on the hero's rarity alone.
  const Int limit = call.data["UnitRaritySettings"].Get(hero.Only({"Rarity"})).Number("LevelLimitValue");
  Require(hero.Number("Level") < limit, "the hero is at its highest level");
  return Row{{"Units", Table{AddHeroExp(call, unitId, exp)}}};
}

/// Slot 1 is the active skill, 2 and 3 the passives.
const char* SkillColumn(Int slot) {
  // The slot is not checked here and indexes the array directly, so callers must pass 1 to 3;
  // SkillLevelUp gets that range from call.Number.
  static constexpr const char* Columns[] = {"ActiveSkillLevel", "PassiveSkillLevel1", "PassiveSkillLevel2"};
  return Columns[slot - 1];
}

Json::Value SkillLevelUp(Call& call) {
  Row& hero = OwnedHero(call, call.Number("UnitId"));
  const Int slot = call.Number("SkillSlotNum", 1, 3);
  const Int level = call.Number("SkillLevel", 2);
  // Levels rise one at a time, so a repeated request for the same level fails here before anything
  // is paid.
  Require(hero.Number(SkillColumn(slot)) == level - 1, "the skill is not one level below that");
  // Heroes do not carry their own costs: the unit's master row names a cost setting, and that with
  // the level finds the price.
  const Row& unit = call.data["Units"].Get(hero.Only({"UnitId"}));
  const Row* cost = call.data["UnitSkillLevelCostSettings"].Find(
      {{"UnitSkillLevelCostSettingId", unit.Number("UnitSkillLevelCostSettingId")}, {"SkillLevel", level}});
  Require(cost, "the skill has no such level");
  PayCost(call, *cost, "UnitSkillLevelItemId", ItemType::SkillItem);
  // hero refers to the stored row, so this assignment is what saves the new level.
  hero[SkillColumn(slot)] = level;
  return {};
}

Json::Value ClassLevelUp(Call& call) {
  Row& hero = OwnedHero(call, call.Number("UnitId"));
  const Int level = call.Number("ClassLevel", 2);
  Require(hero.Number("ClassLevel") == level - 1, "the class is not one level below that");
  const Row& unit = call.data["Units"].Get(hero.Only({"UnitId"}));
  // Costs are shared by class, so units with the same ClassId pay the same for a level.
  const Row* cost = call.data["UnitClassLevelCostSettings"].Find({{"ClassId", unit.Number("ClassId")}, {"ClassLevel", level}});
  Require(cost, "the class has no such level");
  PayCost(call, *cost, "UnitClassLevelItemId", ItemType::ClassItem);
  hero["ClassLevel"] = level;
  return {};
}

/// The gadget level at which each sub-skill slot opens.
constexpr Int SlotOpensAt[] = {0, 3, 5};

Json::Value EquipGadgetSubSkill(Call& call) {
  Row* gadget = call.player.Store("Gadgets").Find({{"GadgetId", call.Number("GadgetId")}});
  Require(gadget, "the gadget is not the player's");
  const Int slot = call.Number("SkillSlotNum", 1, 3);
  // A gadget of level 4 has slots 1 and 2 open, since they need 0 and 3, but not slot 3, which
  // needs 5.
  Require(gadget->Number("Level") >= SlotOpensAt[slot - 1], "the slot is still locked");
  const Int subSkill = call.Number("GadgetSubSkillId", 1);
  const Row* owned = call.player.Store("GadgetSubSkills").Find({{"GadgetSubSkillId", subSkill}});
  // A stored row whose amount is down to 0 does not count as owned.
  Require(owned && owned->Number("Amount") > 0, "the sub-skill is not the player's");
  (*gadget)["GadgetSubSkillId" + std::to_string(slot)] = subSkill;
  return {};
}

/// Each ten pieces of one rarity give one sub-skill of that rarity or, by chance, of the next.
Json::Value MixSubSkills(Call& call) {
  const Int rarity = call.Number("Rarity", 1, HighestSubSkillRarity);
  Int used = 0;
  for (const Row& use : call.List("UseItems", "Items", {"GadgetSubSkillId", "Amount"})) {
    const Row* subSkill = call.data["GadgetSubSkills"].Find(use.Only({"GadgetSubSkillId"}));
    Require(subSkill && subSkill->Number("Rarity") == rarity, "a sub-skill is not of that rarity");
    Require(use.Number("Amount") > 0, "a sub-skill is used at least once");
    Spend(call, {ItemType::SubSkill, use.Number("Amount"), use.Number("GadgetSubSkillId")});
    used += use.Number("Amount");
  }
  // The total over all the rows counts, not each row: 4 and 6 make one draw, while 25 or 60 in all
  // is refused.
  Require(used > 0 && used % SubSkillsPerDraw == 0 && used <= SubSkillsPerDraw * MostDraws,
          "mix ten, twenty, thirty, forty or fifty");
  Table added;
  for (Int draw = 0; draw < used / SubSkillsPerDraw; ++draw) {
    // At the highest rarity the first test fails and no chance is rolled, as there is no higher
    // one to reach.
    const Int drawn = rarity < HighestSubSkillRarity && call.Chance(TenThousand / 5) ? rarity + 1 : rarity;
    Table offered = call.data["GadgetSubSkills"].Where({{"Rarity", drawn}});
    // Equal weights give every sub-skill of the drawn rarity the same chance.
    for (Row& row : offered) row = row.Only({"GadgetSubSkillId"}).With({{"Weight", 1}});
    const Int id = call.Draw(offered).Number("GadgetSubSkillId");
    Grant(call, {ItemType::SubSkill, 1, id});
    // Each draw adds its own row, so a sub-skill drawn twice is listed twice with amount 1.
    added.push_back(Row{{"GadgetSubSkillId", id}, {"Amount", 1}});
  }
  return Row{{"AddGadgetSubSkills", added}};
}

const Endpoint Endpoints[] = {{Method::Post, "Unit/LevelUp", LevelUp},
                              {Method::Post, "Unit/SkillLevelUp", SkillLevelUp},
                              {Method::Post, "Unit/ClassLevelUp", ClassLevelUp},
                              {Method::Post, "Gadget/EquipGadgetSubSkill", EquipGadgetSubSkill},
                              {Method::Post, "GadgetSubSkill/GachaRoll", MixSubSkills}};

}  // namespace
}  // namespace Vorlan::Sandbox

#include <gmock/gmock.h>

#include <set>

#include "Core/Log.h"
#include "sandbox/Tables/QuestKind.h"
#include "sandbox/Tables/TableReader.h"

namespace Vorlan::Sandbox {
namespace {

TEST(TableReader, RepeatsRowsAlongCurvesAndKnowsNamesFromAnyFile) {
  const GameData data = ReadTables({{"a.table", R"(
    # A comment.
    [Skills] Level: 1..3 | Note:
    Id   | Exp      | Effects                  | Code | Colour  | IsLock
    Heal | 0..400^2 | Up 10..30 5s, Down 4..2  | "12" | #ff0000 | true)"},
                                    {"b.table", "(Own)\nId\nHeal=7"}});
  EXPECT_EQ(
      Json::Write<Json::Value>(data.master.at("Skills").at(1)),
      R"({"Level":2,"Note":"","Id":7,"Exp":100,"Effects":"Up 20 5s, Down 3","Code":"12","Colour":"#ff0000","IsLock":true})");
  EXPECT_EQ(data["Skills"].size(), 3);
  EXPECT_EQ(data["Skills"].back().Number("Exp"), 400);
  EXPECT_FALSE(data.master.contains("Own"));
}

TEST(TableReader, NamesTheLineOfAMistake) {
  for (const auto& [text, message] : std::map<std::string, std::string>{
           {"[T]\nA | B\n\n1", "x.table:4: 1 cells for 2 columns"},
           {"A | B", "x.table:1: a row comes before"},
           {"[T", "x.table:1: the table's name lacks"},
           {"let A=1\n[T]\nId\nA=2", "x.table:4: A has a number already"},
           {"let A", "x.table:1: \"A\" is not Name=number"},
       }) {
    EXPECT_THAT([&] { ReadTables({{"x.table", text}}); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(message)));
  }
}

const GameData& Data() { return GameData::Sample(); }

/// The table and column that a column of this name refers to, if it is a reference.
std::optional<std::pair<std::string, std::string>> TargetOf(const std::string& table, std::string column) {
  while (std::isdigit(column.back())) column.pop_back();
  static const std::map<std::string, std::pair<std::string, std::string>> Irregular = {
      {"SeriesId", {"Series", "SeriesId"}},
      {"ClassId", {"UnitClasses", "ClassId"}},
      {"UnitEnemyId", {"UnitEnemies", "UnitEnemyId"}},
      {"Gadget", {"Gadgets", "GadgetId"}},
      {"UsefulPassId", {"UsefulPasses", "UsefulPassId"}},
      {"SelectAttackVfxId", {"AttackVfxs", "AttackVfxId"}},
      {"AdditionalAttackGroupId", {"UnitClassAdditionalAttackGroups", "AdditionalAttackGroupId"}},
      {"ConditionId", {"QuestConditions", "ConditionId"}},
      {"ConditionSettingId", {"QuestConditionSettings", "ConditionSettingId"}},
      {"ConditionRewardId", {"QuestConditionRewards", "ConditionRewardId"}},
      {"CompleteRewardId", {"QuestConditionRewards", "ConditionRewardId"}},
      {"ConditionRewardSettingId", {"QuestConditionRewardSettings", "ConditionRewardSettingId"}},
      {"WeightRarityId", {"GadgetSubSkillBoxWeightRarities", "WeightRarityId"}},
      {"WeightItemGroupId", {"GadgetSubSkillBoxWeightItemGroups", "WeightItemGroupId"}},
      {"SquaresRewardGroupId", {"EventBingoSquareRewards", "SquaresRewardGroupId"}},
      {"LineRewardGroupId", {"EventBingoLineRewards", "LineRewardGroupId"}},
      {"BuffRateSettingId", {"EventBuffRateSettings", "BuffRateSettingId"}},
      {"PointBuffUnitSettingGroupId", {"EventPointBuffUnitSettingGroups", "BuffUnitSettingGroupId"}},
      {"StatusBuffUnitSettingGroupId", {"EventStatusBuffUnitSettingGroups", "BuffUnitSettingGroupId"}},
      {"EventId", {"EventLineups", "EventId"}},
      {"NoticeId", {"Notices", "Id"}},
  };
  if (Irregular.contains(column)) return Irregular.at(column);
  if (!column.ends_with("Id") || column == "Id") return std::nullopt;
  // "UnisonId" refers to "Unisons", and "RewardGroupId" in a table of boss quests to "BossQuestRewardGroups".
  const std::string plural = column.substr(0, column.size() - 2) + "s";
  const std::string kind = table.substr(0, table.find("Quest"));
  for (const std::string& name : {kind + "Quest" + plural, kind + plural, plural}) {
    if (Data().master.contains(name) && !Data()[name].empty() && Data()[name].front().Contains(column))
      return std::pair(name, column);
  }
  return std::nullopt;
}

bool Exists(const Item& item) {
  static const std::map<ItemType, std::pair<const char*, const char*>> Catalogues = {
      {ItemType::StaminaItem, {"StaminaRecoveryItems", "StaminaRecoveryItemId"}},
      {ItemType::Stone, {"Units", "UnitId"}},
      {ItemType::ClassItem, {"UnitClassLevelItems", "UnitClassLevelItemId"}},
      {ItemType::LevelItem, {"UnitLevelItems", "UnitLevelItemId"}},
      {ItemType::SkillItem, {"UnitSkillLevelItems", "UnitSkillLevelItemId"}},
      {ItemType::GachaTicket, {"GachaTickets", "GachaTicketId"}},
      {ItemType::GachaPoint, {"GachaPoints", "GachaPointId"}},
      {ItemType::Gadget, {"Gadgets", "GadgetId"}},
      {ItemType::SubSkill, {"GadgetSubSkills", "GadgetSubSkillId"}},
      {ItemType::Emblem, {"Emblems", "EmblemId"}},
      {ItemType::SubSkillBox, {"GadgetSubSkillBoxes", "GadgetSubSkillBoxId"}},
      {ItemType::Hero, {"Units", "UnitId"}},
  };
  const auto catalogue = Catalogues.find(std::min(item.type, ItemType::Hero));
  if (catalogue == Catalogues.end()) return Data()["ItemInformations"].Find({{"ItemType", static_cast<int>(item.type)}});
  return Data()[catalogue->second.first].Find({{catalogue->second.second, item.id}});
}

void CheckCell(const std::string& table, const Row& row, const std::string& column) {
  if (column == "ItemId" && row.Contains("Amount")) EXPECT_TRUE(Exists(Item::Of(row))) << table << " " << row.Number("ItemId");
  if (column.ends_with("Reward") || column.ends_with("Items")) {
    if (row.At(column).IsString())
      EXPECT_THAT(Data().ReadItems(row.Text(column)), testing::Each(testing::Truly(Exists))) << table;
  }
  const auto target = TargetOf(table, column);
  if (!target || row.Number(column) == 0) return;
  EXPECT_TRUE(Data()[target->first].Find({{target->second, row.Number(column)}}))
      << table << "." << column << " " << row.Number(column);
}

TEST(SampleData, EveryIdRefersToSomething) {
  for (const GameData::Tables* tables : {&Data().master, &Data().own}) {
    for (const auto& [name, table] : *tables) {
      for (const Row& row : table) {
        for (const auto& [column, value] : row) CheckCell(name, row, column);
      }
    }
  }
}

void CheckWaves(const Row& quest, const Table& spawns) {
  const Int alive = Data().Code("Alive");
  std::set<Int> countedWaves;
  bool hasBoss = false;
  for (const Row& spawn : spawns) {
    EXPECT_GT(spawn.Number("SpawnLimit"), 0);
    if (const Int target = spawn.Number("SpawnConditionTarget"))
      EXPECT_TRUE(spawns.Find(spawn.Only({"Wave"}).With({{"OrderId", target}})));
    if (spawn.Number("SpawnCondition") == alive) continue;
    countedWaves.insert(spawn.Number("Wave"));
    hasBoss |= spawn.Number("IsBoss") == 1;
  }
  EXPECT_EQ(std::ssize(countedWaves), spawns.back().Number("Wave"));
  EXPECT_EQ(spawns.Where({{"IsFort", 0}}).back().Number("Wave"), spawns.back().Number("Wave"));
  EXPECT_EQ(hasBoss, quest.Number("ClearType") == Data().Code("AllBosses"));
}

TEST(SampleData, EveryQuestCanEnd) {
  for (const QuestKind& kind : QuestKinds) {
    EXPECT_GE(Data()[kind.Quests()].size(), 2);
    for (const Row& quest : Data()[kind.Quests()]) {
      SCOPED_TRACE(quest.Text("Name"));
      CheckWaves(quest, Data()[kind.Name("StageGroups")].Where(quest.Only({"QuestStageGroupId"})));
    }
  }
}

}  // namespace
}  // namespace Vorlan::Sandbox

/*
 * Tests the reader of the sandbox's table format on small inline texts, then checks that the
 * sample game data holds together. The data checks share one sample through Data() and only read
 * it, so their order does not matter. For references, every cell goes to CheckCell, which asks
 * TargetOf where a column points and Exists whether an item is known. For battles, CheckWaves
 * judges the spawns gathered for each quest. The remaining tests look for particular rows, dates
 * and map places.
 */
#include <gmock/gmock.h>

#include <set>

#include "Core/DateTime.h"
#include "Core/Log.h"
#include "Engine/Template/Element.h"
#include "sandbox/Tables/Expansion.h"
#include "sandbox/Tables/QuestKind.h"
#include "sandbox/Tables/TableReader.h"

namespace Vorlan::Sandbox {
namespace {

TEST(TableReader, RepeatsRowsAlongCurvesAndKnowsNamesFromAnyFile) {
  // The files are read together: Heal in a.table becomes 7 although only the later b.table gives
  // it that number. Level 1..3 makes three rows of the one written. Level 2 is halfway, so Up
  // 10..30 gives 20, Down 4..2 gives 3, and Exp 0..400^2 gives 400 * 0.5^2 = 100.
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
  // Holds the names that the plural rule below would miss: SeriesId would give "Seriess", and
  // Gadget does not end in Id. Static, because the function runs for every cell of the sample.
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
  // The part of the table's name before "Quest", or the whole name if it has none, since find then
  // returns npos. For BossQuests and RewardGroupId the candidates are BossQuestRewardGroups,
  // BossRewardGroups and RewardGroups, the most specific first.
  const std::string kind = table.substr(0, table.find("Quest"));
  for (const std::string& name : {kind + "Quest" + plural, kind + plural, plural}) {
    // The empty test must precede front(), which needs a row. If no candidate has the column, the
    // result is nullopt and CheckCell makes no reference check for it.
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
  // Types above Hero are looked up as heroes. A type without a catalogue needs only a row for the
  // type itself; its id is not compared.
  const auto catalogue = Catalogues.find(std::min(item.type, ItemType::Hero));
  if (catalogue == Catalogues.end()) return Data()["ItemInformations"].Find({{"ItemType", static_cast<int>(item.type)}});
  return Data()[catalogue->second.first].Find({{catalogue->second.second, item.id}});
}

// The checks are independent, so one cell may go through several: as an item with an amount, as a
// list of rewards written as text, and as a reference to another table.
void CheckCell(const std::string& table, const Row& row, const std::string& column) {
  if (column == "ItemId" && row.Contains("Amount")) EXPECT_TRUE(Exists(Item::Of(row))) << table << " " << row.Number("ItemId");
  if (column.ends_with("Reward") || column.ends_with("Items")) {
    if (row.At(column).IsString())
      EXPECT_THAT(Data().ReadItems(row.Text(column)), testing::Each(testing::Truly(Exists))) << table;
  }
  const auto target = TargetOf(table, column);
  // Zero means no reference. The target is tested first, so that a cell is read as a number here
  // only when its column is a reference.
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

TEST(SampleData, HoldsTheRowsThatTheGameNames) {
  const std::pair<const char*, Row> named[] = {
      // The tutorials' heroes, their canned results' and the debug screens'.
      {"Units", {{"UnitId", 1058003801}}},
      {"Units", {{"UnitId", 1034002601}}},
      {"Units", {{"UnitId", 1057003701}}},
      {"Units", {{"UnitId", 1001000101}}},
      {"Units", {{"UnitId", 1048003201}}},
      {"Units", {{"UnitId", 1015001201}}},
      {"Units", {{"UnitId", 1053003601}}},
      {"Units", {{"UnitId", 1023001901}}},
      {"Units", {{"UnitId", 1019001601}}},
      {"Units", {{"UnitId", 1036002701}}},
      {"Units", {{"UnitId", 100006}}},
      {"Units", {{"UnitId", 100020}}},
      {"Units", {{"UnitId", 100018}}},
      {"UnitEnemies", {{"UnitEnemyId", 2001900101}}},
      {"UnitEnemies", {{"UnitEnemyId", 2003900601}}},
      {"AttackVfxs", {{"AttackVfxId", 1}}},
      {"AttackVfxs", {{"AttackVfxId", 15}}},
      {"StaminaRecoveryItems", {{"StaminaRecoveryItemId", 1}}},
      {"QuestContinueSettings", {{"QuestContinueSettingId", 1}}},
      // The menus' locks.
      {"MainQuests", {{"ChapterId", 1}, {"QuestId", 10}}},
      {"MainQuests", {{"ChapterId", 2}, {"QuestId", 1}}},
      {"MainHardQuests", {{"ChapterId", 1}, {"QuestId", 1}}},
      {"ClassLevelItemQuests", {{"ChapterId", 1}, {"QuestId", 1}}},
      {"SkillLevelItemQuests", {{"ChapterId", 1}, {"QuestId", 1}}},
      {"SubSkillQuests", {{"ChapterId", 1}, {"QuestId", 1}}},
  };
  for (const auto& [table, row] : named) EXPECT_TRUE(Data()[table].Find(row)) << table << Json::Write(Json::Value(row));
  for (const int type : {1, 2, 5, 10, 11, 12, 14, 15, 16, 17, 18, 19, 100})
    EXPECT_TRUE(Data()["ItemInformations"].Find({{"ItemType", type}, {"ItemId", 0}})) << type;
  // These ids must run from 1 to count without a gap; rows beyond count are not looked at.
  for (const auto& [table, column, count] : {std::tuple("UnitClasses", "ClassId", 12),
                                             {"ShopLineups", "ShopLineupId", 6},
                                             {"UsefulPassEffects", "EffectType", 5},
                                             {"UnitRaritySettings", "Rarity", 10}}) {
    for (int id = 1; id <= count; ++id) EXPECT_TRUE(Data()[table].Find({{column, id}})) << table << " " << id;
  }
  // The quests of chapter 1 must be numbered 1, 2, 3 and so on in row order. The loop's head
  // declares id, so it starts again for each kind.
  for (const QuestKind& kind : QuestKinds) {
    for (int id = 1; const Row& quest : Data()[kind.Quests()].Where({{kind.ChapterColumn(), 1}}))
      EXPECT_EQ(quest.Number("QuestId"), id++) << kind.Quests();
  }
  EXPECT_NE(Data()["UnlockSettings"].Get(Data()["MainQuests"].front().Only({"UnlockSettingId"})).Number("UnlockConditionType"),
            1001)
      << "the first quest comes after none";
}

TEST(SampleData, EveryDateOfTheMasterTablesIsOneOrNone) {
  for (const auto& [name, table] : Data().master) {
    for (const Row& row : table) {
      for (const auto& [column, value] : row) {
        if (!column.ends_with("Date") || value.AsString().empty() || value.AsString() == NoDate) continue;
        EXPECT_TRUE(DateTime::TryParse(value.AsString())) << name << "." << column << " " << value.AsString();
      }
    }
  }
}

TEST(SampleData, TheFirstLessonsFindThePlacesThatTheyPointAt) {
  // canonical follows links, so content is sought beside the real assets folder even if the build
  // folder holds a link to it. It throws if assets does not exist.
  const auto content = std::filesystem::canonical(BuildFolder() / "assets").parent_path() / "content";
  for (const auto& [quest, place] : {std::pair(1, "MeleePosition_C"), {2, "ShooterPos"}, {3, "MeleePosition_C"}}) {
    const Row& row = Data()["MainQuests"].Get(MainKind.Key(1, quest));
    const std::string name = row.Text("MapResource");
    std::set<std::string> places;
    for (const Engine::Element& part :
         Engine::Element::Parse(ReadFile(content / "Maps/Plans" / (name + ".map.xml")), name).children) {
      // A place without a name gets one from its attributes: kind Melee and on C give
      // MeleePosition_C.
      if (part.tag == "place") places.insert(part.Get("name", fmt::format("{}Position_{}", part.Get("kind"), part.Get("on"))));
    }
    EXPECT_THAT(places, testing::Contains(place)) << quest;
  }
}

// Spawns on the Alive condition are held to the first two checks only and count neither for waves
// nor for bosses. The table needs rows in order of wave, because the wave of its last row is taken
// as the number of waves.
void CheckWaves(const Row& quest, const Table& spawns) {
  const Int alive = Data().Code("Alive");
  std::set<Int> countedWaves;
  bool hasBoss = false;
  for (const Row& spawn : spawns) {
    EXPECT_GT(spawn.Number("SpawnLimit"), 0);
    // Zero means no target; another number must be the OrderId of a spawn in the same wave.
    if (const Int target = spawn.Number("SpawnConditionTarget"))
      EXPECT_TRUE(spawns.Find(spawn.Only({"Wave"}).With({{"OrderId", target}})));
    if (spawn.Number("SpawnCondition") == alive) continue;
    countedWaves.insert(spawn.Number("Wave"));
    hasBoss |= spawn.Number("IsBoss") == 1;
  }
  // Each wave needs a counted spawn. If wave 2 of 3 had only Alive spawns, the set would be {1,
  // 3}, and its size 2 would not match 3.
  EXPECT_EQ(std::ssize(countedWaves), spawns.back().Number("Wave"));
  EXPECT_EQ(spawns.Where({{"IsFort", 0}}).back().Number("Wave"), spawns.back().Number("Wave"));
  // A counted boss is required where the quest's ClearType is AllBosses and forbidden elsewhere.
  EXPECT_EQ(hasBoss, quest.Number("ClearType") == Data().Code("AllBosses"));
}

TEST(SampleData, EveryQuestCanEnd) {
  for (const QuestKind& kind : QuestKinds) {
    EXPECT_GE(Data()[kind.Quests()].size(), 2);
    for (const Row& quest : Data()[kind.Quests()]) {
      // Adds the quest's name to failures inside CheckWaves, whose own messages do not give it.
      SCOPED_TRACE(quest.Text("Name"));
      CheckWaves(quest, Data()[kind.Name("StageGroups")].Where(quest.Only({"QuestStageGroupId"})));
    }
  }
}

}  // namespace
}  // namespace Vorlan::Sandbox

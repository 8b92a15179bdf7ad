/*
 * Expands the compact rows of the game data into the linked tables of data.master. ExpandHeroes
 * and ExpandQuests derive stats, waves, rewards and groups, and leave effects and items in the
 * rows as short texts. ExpandShorthands turns those texts into columns and effect groups, so it
 * has to run after the other two. Helpers take a shorthand column out of its row as they read it,
 * which keeps it from the finished table.
 */
#include "sandbox/Tables/Expansion.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "sandbox/Tables/QuestKind.h"

namespace Vorlan::Sandbox {
namespace {

constexpr const char* GrowingStats[] = {"Hp", "Attack", "PhysicalDefense", "EnergyDefense"};

// Multiplies first, as the division drops fractions: 15 at 110 percent is 1650 / 100 = 16, while
// 50 / 100 on its own would be 0.
Int Percent(Int value, Int percent) { return value * percent / 100; }

const Row& Growth(const GameData& data) { return data["Growth"].at(0); }

// The stats come as a copy, so each rarity starts from the base values. With PerRarity 10 and
// PerLevel 5, rarity 3 gives 120 percent: an Hp of 1000 becomes 1200, and LevelUpHp is 5 percent
// of that raised value, 60.
Row AtRarity(const GameData& data, Row stats, Int rarity) {
  const Int percent = 100 + Growth(data).Number("PerRarity") * (rarity - 1);
  for (const std::string stat : GrowingStats) {
    stats[stat] = Percent(stats.Number(stat), percent);
    stats["LevelUp" + stat] = Percent(stats.Number(stat), Growth(data).Number("PerLevel"));
  }
  return stats.Update({{"Rarity", rarity}, {"SpecialAttack", stats.Number("SpecialAttack") * rarity}});
}

void AddClassSkill(GameData& data, Row& status) {
  Table& skills = data.master["ClassSkills"];
  // Read before the row is added: a table of four skills gives 5. This stays unique only while the
  // ids run from 1 without gaps.
  const Int id = std::ssize(skills) + 1;
  // The bonus text moves out of the status and becomes the skill's Effects, which ExpandShorthands
  // splits later.
  skills.push_back(data["ClassSkill"].at(0).With({{"ClassSkillId", id}, {"Effects", status.Take("Bonus")}}));
  data.master["ClassSkillGroups"].AddNumbered({{"ClassSkillGroupId", id}, {"ClassSkillId", id}});
  status["ClassSkillGroupId"] = id;
}

// Level 1 leaves the enemies' stats as they are; with PerLevel 5, level 11 gives 100 + 5 * 10 =
// 150 percent.
void AddWaves(GameData& data, const QuestKind& kind, Int group, Int stage, Int level) {
  const Int percent = 100 + Growth(data).Number("PerLevel") * (level - 1);
  // The order counts through the whole stage and does not start again with a new wave.
  for (int order = 1; const Row& spawn : data["Stages"].Where({{"Stage", stage}})) {
    const Int enemy = spawn.Number("Enemy");
    const bool isDescribed = data["QuestEnemyDescriptions"].Find({{"QuestEnemyDescriptionId", enemy}});
    // A copy, so that scaling for this quest leaves the enemy's base stats alone for the next.
    Row row = data["EnemyStats"].Get({{"UnitEnemyId", enemy}});
    for (const char* stat : GrowingStats) row[stat] = Percent(row.Number(stat), percent);
    data.master[kind.Name("StageGroups")].push_back(row.Update({
        {"QuestStageGroupId", group},
        {"OrderId", order++},
        {"Wave", spawn.Number("Wave")},
        {"DirectionId", spawn.Number("Route")},
        {"SpawnCondition", spawn.Number("When")},
        {"SpawnConditionValue", spawn.Number("At")},
        {"SpawnConditionTarget", spawn.Number("Target")},
        {"SpawnInterval", spawn.Number("Every")},
        {"SpawnLimit", spawn.Number("Count")},
        {"QuestEnemyDescriptionId", isDescribed ? enemy : 0},
    }));
  }
}

/// A drop may end in its chance, such as "40%", or in "pass" when only a pass brings it.
void AddDrops(GameData& data, const QuestKind& kind, Int group, std::string_view drops) {
  for (const std::string& drop : Pieces(drops, ",")) {
    const std::string last = Pieces(drop, " ").back();
    // "40%" gives 40 and so a probability of 40 in 100 of TenThousand; a drop without a chance,
    // also one ending in "pass", is certain.
    const Int percent = last.ends_with('%') ? data.Code(Text::Cut(last, "%").first) : 100;
    data.master[kind.Name("RewardGroups")].AddNumbered({{"RewardGroupId", group},
                                                        {"Item", drop},
                                                        {"Probability", Percent(TenThousand, percent)},
                                                        {"IsPassEffect", last == "pass"}});
  }
}

void AddQuest(GameData& data, Row quest) {
  // Reads a column and removes it from the quest, so a column can be taken only once; Level is
  // held in a variable because it is needed twice.
  const auto take = [&](const char* column) { return data.Code(quest.Take(column)); };
  const QuestKind& kind = QuestKindOf(take("Kind"));
  const Int chapter = take("ChapterId");
  const Int level = take("Level");
  // One number links the quest to its waves, drops and first rewards: quest 7 of chapter 3 gets
  // 307. Quest ids have to stay below 100, or quest 107 of chapter 1 would share 207 with quest 7
  // of chapter 2.
  const Int group = chapter * 100 + quest.Number("QuestId");
  AddWaves(data, kind, group, take("Stage"), level);
  AddDrops(data, kind, group, quest.Take("Drops"));
  for (const std::string& item : Pieces(quest.Take("FirstClear"), ",")) {
    data.master[kind.Name("FirstRewardGroups")].AddNumbered({{"FirstRewardGroupId", group}, {"Item", item}});
  }
  // Gimmick and Power are taken while the argument is built, before the row is updated. A quest of
  // level 10 pays 250 + 10 * 50 = 750 coins.
  quest.Update({{kind.ChapterColumn(), chapter},
                {"ImageName", "quest_" + quest.Text("MapResource")},
                {"Bgm", kind.IsEvent() ? "Vorlan_BGM054_master" : "Vorlan_BGM041_master"},
                {"QuestStageGroupId", group},
                {"RewardGroupId", group},
                {"FirstRewardGroupId", group},
                {"QuestGimmickSettingId", take("Gimmick")},
                {"RecommendedPower", take("Power")},
                {"Coin", 250 + level * 50}});
  if (kind.IsEvent()) quest["EventPoint"] = quest.Number("Cost") * 30;
  if (kind.IsLimited()) {
    quest.Update({{"ChallengeLimit", data["LimitedTerms"].at(0).Number("ChallengeLimit")},
                  {"ChallengeResetType", 1},
                  {"StartDate", NoDate},
                  {"EndDate", NoDate}});
    // The rows of limited quests go without the two columns for auto battle.
    quest.Remove("IsAuto");
    quest.Remove("AutoQuestLapRankGroupId");
  }
  data.master[kind.Quests()].AddNumbered(quest);
}

/// Each gimmick makes a setting of its own, with its id.
void AddGimmickSetting(GameData& data, Int id) {
  // The same id runs through the three tables, so a quest can name a gimmick's id as its setting.
  data.master["QuestGimmickSettings"].push_back(
      {{"QuestGimmickSettingId", id}, {"QuestGimmickGroupId", id}, {"QuestGimmickVfxGroupId", id}});
  data.master["QuestGimmickGroups"].AddNumbered({{"QuestGimmickGroupId", id}, {"QuestGimmickId", id}});
  data.master["QuestGimmickVfxGroups"].AddNumbered({{"QuestGimmickVfxGroupId", id}, {"QuestGimmickVfxId", id}});
}

/// "AttackUp 1500 10s": the effect, its value if it has one, and its end in seconds or, as in "3x", in attacks.
Row ReadEffect(const GameData& data, std::string_view text) {
  // The first word has to be there and names the effect; the others may come in any order.
  // "AttackUp 1500 10s" gives Value 1500, EndType 1 and EndValue 10000, in milliseconds, while
  // "3x" gives EndType 2 and EndValue 3.
  const auto words = Pieces(text, " ");
  Row effect{{"EffectId", data.Code(words[0])}, {"Value", 0}, {"IsStackable", 0}, {"EndType", 0}, {"EndValue", 0}};
  for (const std::string& word : std::span(words).subspan(1)) {
    // The last letter decides, so a value written as a name must not end in "s" or "x".
    if (word.ends_with('s')) {
      effect.Update({{"EndType", 1}, {"EndValue", data.Code(Text::Cut(word, "s").first) * 1000}});
    } else if (word.ends_with('x')) {
      effect.Update({{"EndType", 2}, {"EndValue", data.Code(Text::Cut(word, "x").first)}});
    } else {
      effect["Value"] = data.Code(word);
    }
  }
  return effect;
}

/// Moves the effects in `column` to a new group of the table `<stem>EffectGroups`.
void MoveEffects(GameData& data, Row& skill, std::string_view column, const std::string& stem, const Row& extra = {}) {
  Table& groups = data.master[stem + "EffectGroups"];
  // Enemy skills have a table for each kind of quest but share one column name, so whatever
  // precedes "EnemySkill" in the stem is dropped for the column only.
  const std::string groupColumn = (stem.ends_with("EnemySkill") ? "EnemySkill" : stem) + "EffectGroupId";
  const auto effects = Pieces(skill.Take(column), ",");
  // The id is fixed before the rows are added, so the effects of one skill share it: with four
  // rows present it is 5, and after three effects the next group is 8. A skill without effects
  // gets 0 and adds no row.
  const Row group{{groupColumn, effects.empty() ? 0 : groups.size() + 1}};
  for (const std::string& effect : effects) groups.AddNumbered(group.With(ReadEffect(data, effect)).Update(extra));
  skill.Update(group);
}

}  // namespace

void ExpandHeroes(GameData& data) {
  for (Row& hero : data.master["Units"]) {
    const Int id = hero.Number("UnitId");
    hero["ResourceId"] = id;
    Row stats = data["HeroStats"].Get({{"UnitId", id}});
    // Takes the passives out of the stats before the rarities are made from them, or those rows
    // would carry the two columns as well.
    data.master["UnitSkills"].push_back({{"UnitId", id},
                                         {"SpecialSkillId", id},
                                         {"ActiveSkillId", id},
                                         {"PassiveSkillId1", data.Code(stats.Take("Passive1"))},
                                         {"PassiveSkillId2", data.Code(stats.Take("Passive2"))}});
    for (const Row& setting : data["UnitRaritySettings"]) {
      data.master["UnitRarities"].push_back(AtRarity(data, stats, setting.Number("Rarity")));
    }
    data.master["UnitIntroductionMovies"].push_back(
        {{"UnitId", id}, {"Title", hero.Text("Name") + " 紹介"}, {"Url", fmt::format("vorlan-intro-{}", id)}, {"Priority", 1}});
  }
  for (Row& status : data.master["UnitClassStatuses"]) AddClassSkill(data, status);
}

void ExpandQuests(GameData& data) {
  for (Row& enemy : data.master["UnitEnemies"]) enemy.Update({{"ResourceId", enemy.Number("UnitEnemyId")}});
  for (const Row& gimmick : data["QuestGimmicks"]) AddGimmickSetting(data, gimmick.Number("QuestGimmickId"));
  // Each kind gets its own copy, whose effects ExpandShorthands later moves to that kind's own
  // groups.
  for (const QuestKind& kind : QuestKinds) data.master[kind.Name("EnemySkills")] = data["EnemySkills"];
  for (const Row& chapter : data["Chapters"]) {
    data.master[QuestKindOf(chapter.Number("Kind")).Name("Chapters")].push_back(
        chapter.Only({"ChapterId", "Name", "BannerImage"}));
  }
  for (const Row& quest : data["Quests"]) AddQuest(data, quest);
}

// Goes by the columns that a row has, whatever its table. MoveEffects may add a table to
// data.master during the walk, so that container has to keep its iterators valid on insertion. The
// gimmicks' effects are trimmed last, once their groups have been made.
void ExpandShorthands(GameData& data) {
  const Row onSelf{{"TargetSide", data.Code("Friends")}, {"TargetType", data.Code("Self")}};
  for (auto& [name, table] : data.master) {
    // Cuts the plural's last letter: "ClassSkills" gives "ClassSkill", and its effects go to
    // "ClassSkillEffectGroups". A table with effects therefore needs a name that ends in a plain
    // "s".
    const std::string singular = name.substr(0, name.size() - 1);
    for (Row& row : table) {
      if (row.Contains("Effects")) MoveEffects(data, row, "Effects", singular);
      // These go to a second set of groups, such as "ClassSkillAdditionalEffectGroups", where each
      // row also gets the target that `onSelf` holds.
      if (row.Contains("SelfEffects")) MoveEffects(data, row, "SelfEffects", singular + "Additional", onSelf);
      if (row.Contains("Item")) row.Update(data.ReadItem(row.Take("Item")).ToRow());
    }
  }
  // A gimmick's effect has no end.
  for (Row& row : data.master["QuestGimmickEffectGroups"])
    row = row.Only({"Id", "QuestGimmickEffectGroupId", "EffectId", "Value"});
}

}  // namespace Vorlan::Sandbox

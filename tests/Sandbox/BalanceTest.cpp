// The sample quests on their own maps. Nobody has a skill here, and the heroes are placed with little thought, so a player does
// better.

#include <gtest/gtest.h>

#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Engine/Template/Element.h"
#include "Support/Battle/HeadlessBattle.h"
#include "Support/Logs/Logs.h"
#include "sandbox/Tables/GameData.h"
#include "sandbox/Tables/QuestKind.h"

namespace Vorlan::Testing {
namespace {

using Sandbox::Int;
using Sandbox::Row;

// Looked up with at(), so a map with a kind not listed here throws instead of getting a default
// route.
const std::map<std::string, DirectionType> RouteKinds = {{"Normal", DirectionType::Normal},
                                                         {"Loop", DirectionType::Loop},
                                                         {"PingPong", DirectionType::PingPong},
                                                         {"Stay", DirectionType::Stay}};

const Sandbox::GameData& Data() { return Sandbox::GameData::Sample(); }

int Of(const Row& row, std::string_view column) { return static_cast<int>(row.Number(column)); }

/// `owned` has the hero's `UnitId`, `Rarity`, `Level` and `ClassLevel`.
Hero HeroOf(const Row& owned) {
  // Three rows make up a hero: the unit by its id, its stats by id and rarity, and the class
  // status by the unit's class together with the class level of the owned hero.
  const Row& unit = Data()["Units"].Get(owned.Only({"UnitId"}));
  const Row& stats = Data()["UnitRarities"].Get(owned.Only({"UnitId", "Rarity"}));
  const Row& status = Data()["UnitClassStatuses"].Get(unit.Only({"ClassId"}).With(owned.Only({"ClassLevel"})));
  // Level 1 has the bare base value and each further level adds the growth once: base 100 with a
  // growth of 10 gives 140 at level 5.
  const auto grown = [&](const std::string& stat) {
    return Of(stats, stat) + Of(stats, "LevelUp" + stat) * (Of(owned, "Level") - 1);
  };
  return {.Type = UnitType(Of(Data()["UnitClasses"].Get(unit.Only({"ClassId"})), "UnitType")),
          .Class = ClassType(Of(unit, "ClassId")),
          .Power = AttackPowerType(Of(unit, "AttackPowerType")),
          .Cost = Of(stats, "Cost"),
          .HP = grown("Hp"),
          .Attack = grown("Attack"),
          .PhysicsDefense = grown("PhysicalDefense"),
          .EnergyDefense = grown("EnergyDefense"),
          .AttackCoolTime = Of(stats, "AttackCoolTime"),
          .AttackRange = Of(stats, "AttackRange"),
          .TargetCount = Of(status, "AttackTargetCount"),
          .ContinuousCount = Of(status, "AttackContinuousCount"),
          .HitRange = Of(unit, "HitAreaSize"),
          .BlockLevel = Of(status, "BlockLevel"),
          .BlockRange = Of(stats, "BlockRange"),
          .SearchRange = Of(stats, "SearchRange"),
          .Speed = Of(stats, "Speed"),
          .ReSortieCoolTime = Of(unit, "ReSortieCoolTime")};
}

Foe FoeOf(const Row& spawn) {
  // The enemy's kind supplies only how it attacks and moves; its strength, route and timing come
  // from the spawn row, so one kind can appear with different numbers in different quests.
  const Row& kind = Data()["UnitEnemies"].Get(spawn.Only({"UnitEnemyId"}));
  const auto real = [&](const char* column) { return static_cast<float>(spawn.Number(column)); };
  return {.OrderId = Of(spawn, "OrderId"),
          .Route = Of(spawn, "DirectionId"),
          .Action = AttackActionType(Of(kind, "AttackActionType")),
          .Move = GroundOrAir(Of(kind, "MoveType")),
          .IsBoss = Of(spawn, "IsBoss") == 1,
          .HP = real("Hp"),
          .Attack = real("Attack"),
          .PhysicsDefense = real("PhysicalDefense"),
          .EnergyDefense = real("EnergyDefense"),
          .AttackCoolTime = real("AttackCoolTime"),
          .AttackRange = real("AttackRange"),
          .HitRange = real("HitRange"),
          .Speed = real("Speed") / Sandbox::TenThousand,
          .BlockLevel = Of(spawn, "NeedBlockLevel"),
          .SpawnLimit = Of(spawn, "SpawnLimit"),
          .SpawnInterval = real("SpawnInterval"),
          .Condition = EnemySpawnCondition(Of(spawn, "SpawnCondition")),
          .ConditionValue = Of(spawn, "SpawnConditionValue"),
          .ConditionTarget = Of(spawn, "SpawnConditionTarget")};
}

// Reads the map file's parts in a single pass, in their written order. A point must therefore
// stand before the routes and places that name it, or points.at throws.
void AddMap(BattlePlan& plan, const std::string& name) {
  const auto content = std::filesystem::canonical(Sandbox::BuildFolder() / "assets").parent_path() / "content";
  const auto map = Engine::Element::Parse(Sandbox::ReadFile(content / "Maps/Plans" / (name + ".map.xml")), name);
  std::map<std::string, Vector2> points;
  for (const Engine::Element& part : map.children) {
    if (part.tag == "point") {
      const auto pixels = part.Get<Vector2>("at");
      // Pixels become battle units at 100 to one, and y is turned round because it grows downwards
      // in the file: (250, 400) becomes (2.5, -4).
      points[part.Get("label")] = {pixels.x / 100, -pixels.y / 100};
    } else if (part.tag == "route") {
      std::vector<Vector2> stops;
      for (const std::string& label : Sandbox::Pieces(part.Get("points"), ",")) stops.push_back(points.at(label));
      plan.Routes.push_back(
          MakeRoute(part.Get<int>("id"), stops, RouteKinds.at(part.Get<std::string>("kind", "Normal")), part.Get("seam", 0)));
      plan.Routes.back().IsGround = !part.Get("air", false);
    } else if (part.tag == "place") {
      const Vector2 at = points.at(part.Get("on"));
      const std::string kind = part.Get<std::string>("kind", "");
      // A place without a kind, or with one other than these two, is added without an ally state.
      kind == "Melee"     ? plan.AddPlace<AllyMeleeState>(at)
      : kind == "Shooter" ? plan.AddPlace<AllyShooterState>(at)
                          : plan.AddPlace(at);
    }
  }
}

// The defaults describe a battle that was not won. A loss therefore also reports no life lost and
// 0 seconds, so these two fields mean something only together with isWon.
struct Outcome {
  bool isWon = false;
  Int lifeLost = 0;
  int seconds = 0;
};

/// In the team's order, as the cost allows, each hero that is not on the field takes the first place that accepts it.
Outcome Play(const Sandbox::QuestKind& kind, const Row& quest, const std::vector<Hero>& team) {
  AllowErrorLog("生成できません");
  BattlePlan plan{.Heroes = team};
  plan.Quest.Clear = QuestClearType(Of(quest, "ClearType"));
  plan.Quest.BastionLife = Of(quest, "Life");
  plan.Quest.Seconds = Of(quest, "LimitTime");
  AddMap(plan, quest.Text("MapResource"));
  for (const Row& spawn : Data()[kind.Name("StageGroups")].Where(quest.Only({"QuestStageGroupId"}))) {
    Of(spawn, "IsFort") == 1 ? plan.Waves.AddFort(Of(spawn, "Wave"), FoeOf(spawn))
                             : plan.Waves.Add(Of(spawn, "Wave"), FoeOf(spawn));
  }
  // The fixed seed makes the battle's random choices the same on every run, so a quest does not
  // pass one time and fail the next.
  SeededRandom random(1);
  HeadlessBattle battle(plan, random);
  battle.Begin();
  std::vector<IAllyUnit*> placed(team.size());
  // The battle runs in short slices until it ends, and between two slices the heroes get their
  // chance to be placed.
  while (!battle.RunUntil([&] { return battle.Mode() == InGameMode::End; }, 1)) {
    for (int slot = 0; slot < std::ssize(team); ++slot) {
      // A hero that is no longer among the allies has left the field, so its slot is open again.
      // The old pointer is only compared, not followed, since the unit behind it may be gone.
      if (std::ranges::count(battle.Allies(), placed[slot]) == 0) placed[slot] = nullptr;
      // Stops at the first hero that is too dear instead of passing on to a cheaper one, which
      // keeps the team's order and lets the cost build up. With 10 in hand, a first hero of 12
      // holds back a second of 8.
      if (!placed[slot] && battle.Get<IPlayerCost>().Cost().Value() < static_cast<float>(team[slot].Cost)) break;
      // Stops at the first place that returns a unit. If every place refuses, the slot stays empty
      // and is tried again after the next slice.
      for (int place = 0; !placed[slot] && place < std::ssize(plan.Places); ++place) placed[slot] = battle.Place(slot, place);
    }
  }
  battle.Run(5);
  // A battle that has recorded no win by now counts as lost, whatever ended it.
  if (battle.Outcome.Wins.empty()) return {};
  return {true, plan.Quest.BastionLife - battle.Outcome.Wins[0].Life, battle.Outcome.Wins[0].RecordTime};
}

TEST(Balance, EachTutorialQuestIsWonUnhurtByItsOneHero) {
  // The id moves on with each name, so Akari plays quest 1, Sora quest 2 and Hayate quest 3 of
  // chapter 1, each alone.
  for (int id = 1; const char* name : {"Akari", "Sora", "Hayate"}) {
    const Hero hero = HeroOf({{"UnitId", Data().Code(name)}, {"Rarity", 2}, {"Level", 1}, {"ClassLevel", 1}});
    const Outcome outcome = Play(Sandbox::MainKind, Data()["MainQuests"].Get(Sandbox::MainKind.Key(1, id++)), {hero});
    EXPECT_TRUE(outcome.isWon) << name;
    EXPECT_EQ(outcome.lifeLost, 0) << name;
  }
}

TEST(Balance, TheVeteranWinsTheFirstChapterComfortably) {
  std::vector<Hero> team;
  for (const Row& hero : Data()["StartHeroes"]) {
    // Only heroes with a slot above 0 belong to the team; the rest of the start heroes stay out.
    if (Of(hero, "Slot") > 0) team.push_back(HeroOf(hero));
  }
  for (const Row& quest : Data()["MainQuests"].Where({{"ChapterId", 1}})) {
    const Outcome outcome = Play(Sandbox::MainKind, quest, team);
    EXPECT_TRUE(outcome.isWon) << quest.Text("Name");
    // Less than half of the quest's life may be lost: of 10, losing 4 passes and losing 5 fails.
    EXPECT_LT(outcome.lifeLost, quest.Number("Life") / 2) << quest.Text("Name");
  }
}

/// The heroes of the veteran's first team, all at one level.
std::vector<Hero> TeamAt(Int level) {
  std::vector<Hero> team;
  for (const Row& hero : Data()["StartHeroes"]) {
    // Rarity and class level are fixed as well, so two teams differ in nothing but the level asked
    // for. The order of the rows is kept, as Play places heroes by it.
    if (Of(hero, "Slot") > 0) team.push_back(HeroOf(hero.With({{"Level", level}, {"Rarity", 2}, {"ClassLevel", 1}})));
  }
  return team;
}

/// Each quest as it is written, with the level of its enemies, and its master row.
std::vector<std::tuple<const Sandbox::QuestKind&, Row, const Row&>> Quests() {
  // The kind and the master row are held by reference and must outlive the list; only the written
  // row is copied.
  std::vector<std::tuple<const Sandbox::QuestKind&, Row, const Row&>> quests;
  for (const Row& written : Data()["Quests"]) {
    const Sandbox::QuestKind& kind = Sandbox::QuestKindOf(written.Number("Kind"));
    quests.emplace_back(kind, written,
                        Data()[kind.Quests()].Get(kind.Key(written.Number("ChapterId"), written.Number("QuestId"))));
  }
  return quests;
}

TEST(Balance, ATeamOfTheQuestsLevelWinsInOneToThreeMinutes) {
  for (const auto& [kind, written, quest] : Quests()) {
    const Outcome outcome = Play(kind, quest, TeamAt(written.Number("Level")));
    EXPECT_TRUE(outcome.isWon) << quest.Text("Name");
    // A lost battle reports 0 seconds and so fails this bound too.
    EXPECT_GE(outcome.seconds, 60) << quest.Text("Name");
    EXPECT_LE(outcome.seconds, 180) << quest.Text("Name");
  }
}

TEST(Balance, TheQuestsGetHarder) {
  const std::vector<Hero> team = TeamAt(12);
  std::map<std::string_view, int> losses;
  for (const auto& [kind, written, quest] : Quests()) {
    // Kinds numbered above kind 3 are skipped before Play is called, so their battles are not run
    // at all. Losses are gathered by the kind's prefix.
    if (kind.number <= Sandbox::QuestKindOf(3).number && !Play(kind, quest, team).isWon) ++losses[kind.prefix];
  }
  EXPECT_EQ(losses["Main"], 0);
  // One team of level 12 has to win every main quest yet lose at least one hard or boss quest,
  // otherwise the later kinds are no harder for it. A prefix without losses reads as 0.
  EXPECT_GT(losses["MainHard"] + losses["Boss"], 0);
}

}  // namespace
}  // namespace Vorlan::Testing

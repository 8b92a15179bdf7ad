/*
 * Keeps the parts of an account that grow or run out: stamina, experience, boosts, passes and
 * tutorials. Nothing here runs on a timer: stamina is settled from the time of its last heal, and
 * passes are compared with the present time when asked for. Levels are worked out from total
 * experience and the game's tables. Player experience passes through ChangeStamina, so gaining it
 * settles the stamina too.
 */
#include "sandbox/Game/Progress.h"

#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

constexpr int SecondsPerStamina = 180;

Int StaminaMaxAt(Int level) { return 49 + level; }

}  // namespace

// With 10 of 50 stamina and 400 seconds gone, 2 points are restored and the heal time moves on by
// 360 seconds, which leaves 40 towards the next point.
Int ChangeStamina(Call& call, Int change) {
  Row& attribute = call.player.Single("UserAttribute");
  // Stamina above the maximum leaves a room of 0: time adds nothing, but the surplus is kept.
  const Int room = std::max<Int>(attribute.Number("StaminaMax") - attribute.Number("Stamina"), 0);
  const DateTime lastHeal = DateTime::Parse(attribute.Text("LastHealTime"));
  const Int healed = std::clamp<Int>((call.now - lastHeal).TotalSeconds() / SecondsPerStamina, 0, room);
  const Int stamina = std::min<Int>(attribute.Number("Stamina") + healed + change, StaminaLimit);
  // Checked before anything is written, so a refused request leaves the row as it was.
  Require(stamina >= 0, "too little stamina", Code::QuestCostNotEnough);
  attribute["Stamina"] = stamina;
  // Once full, the clock restarts from now, or the time spent full would be paid out after the
  // next spending.
  attribute["LastHealTime"] = (healed == room ? call.now : lastHeal.AddSeconds(healed * SecondsPerStamina)).ToString();
  return stamina;
}

// Each band charges its Exp for every level gained inside it. With bands 1 to 10 at 100 and 10 to
// 20 at 200, level 12 takes 9 * 100 + 2 * 200 = 1300.
Int PlayerExpAt(const GameData& data, Int level) {
  Int exp = 0;
  for (const Row& band : data["PlayerLevelExpSettings"]) {
    exp += band.Number("Exp") * std::max<Int>(std::min(level, band.Number("LevelEnd")) - band.Number("LevelStart"), 0);
  }
  return exp;
}

Row AddPlayerExp(Call& call, Int exp) {
  Row& attribute = call.player.Single("UserAttribute");
  attribute.Add("TotalExp", exp);
  const Int before = attribute.Number("Level");
  const Int top = call.data["PlayerLevelExpSettings"].back().Number("LevelEnd");
  Int level = before;
  while (level < top && PlayerExpAt(call.data, level + 1) <= attribute.Number("TotalExp")) ++level;
  // The refill is added to what is left, and is one new maximum however many levels are gained:
  // going from 1 to 3 adds 52.
  const Int heal = level > before ? StaminaMaxAt(level) : 0;
  // This comes before the new StaminaMax is stored, so time already passed heals up to the old
  // maximum at most.
  ChangeStamina(call, heal);
  attribute.Update({{"Level", level}, {"StaminaMax", StaminaMaxAt(level)}});
  return {{"PlayerLevelUpValue", level - before}, {"HealValue", heal}};
}

Row AddHeroExp(Call& call, Int unitId, Int exp) {
  const Table& curve = call.data["UnitLevelExpSettings"];
  Row& hero = OwnedHero(call, unitId);
  Row& gathered = call.player.Store("UnitLevelExps").FindOrAdd({{"UnitId", unitId}});
  const Int limit = call.data["UnitRaritySettings"].Get(hero.Only({"Rarity"})).Number("LevelLimitValue");
  // Experience beyond the rarity's last level is dropped, not saved for a later rise in rarity.
  const Int total = std::min(gathered.Number("TotalExp") + exp, curve.Get({{"Level", limit}}).Number("TotalExp"));
  // The level is the number of curve rows reached, so the curve needs one row per level from 1.
  // With totals of 0, 100 and 300, 150 experience gives level 2.
  const Int level = std::ranges::count_if(curve, [&](const Row& row) { return row.Number("TotalExp") <= total; });
  // Built before the two rows are written, since it reads the old level and experience from them.
  Row report{{"UnitId", unitId},
             {"BeforeLevel", hero.Number("Level")},
             {"AfterLevel", level},
             {"BeforeExp", gathered.Number("TotalExp")},
             {"AfterExp", total}};
  hero["Level"] = level;
  gathered["TotalExp"] = total;
  return report;
}

Row& DayExpBoost(Call& call) {
  Row& boost = call.player.Single("DayExpBoost");
  const std::string today = call.now.Date().ToString();
  if (boost.Text("BoostGameDate") != today) {
    // A boost that is on stays on: only the day's count of adverts starts again.
    boost["DayBoostOnCount"] = 0;
    boost["BoostGameDate"] = today;
  }
  return boost;
}

Int UseExpBoost(Call& call, Int laps) {
  Row& boost = call.player.Single("DayExpBoost");
  // With 3 boosts and 5 laps, 3 are used; negative laps use none.
  const Int used = std::clamp<Int>(boost.Number("BoostCount"), 0, std::max<Int>(laps, 0));
  boost.Add("BoostCount", -used);
  return used;
}

void AddPass(Call& call, Int usefulPassId) {
  const Row key{{"UsefulPassId", usefulPassId}};
  Row& held = call.player.Notes("Passes").FindOrAdd(key, {{"End", call.now.ToString()}});
  // A running pass is extended from its end and a lapsed one from now: 30 days bought with 5 left
  // end in 35.
  const DateTime start = std::max(call.now, DateTime::Parse(held.Text("End")));
  held["End"] = (start + TimeSpan::FromDays(call.data["UsefulPasses"].Get(key).Number("EffectDayCount"))).ToString();
}

Table RunningPasses(Call& call) {
  Table passes;
  for (const Row& held : call.player.Notes("Passes")) {
    // Lapsed passes keep their row, which AddPass uses again, so they must be filtered out here.
    if (DateTime::Parse(held.Text("End")) < call.now) continue;
    const Row& pass = call.data["UsefulPasses"].Get(held.Only({"UsefulPassId"}));
    Table effects = call.data["UsefulPassEffectGroups"].Where(pass.Only({"UsefulPassEffectGroupId"}));
    for (Row& effect : effects) effect = effect.Only({"EffectType", "EffectValue"});
    passes.push_back(pass.Only({"UsefulPassId", "Name"}).Update({{"EndGameDate", held.Text("End")}, {"Effect", effects}}));
  }
  return passes;
}

Int PassValue(Call& call, PassEffect effect) {
  Int sum = 0;
  for (const Row& pass : RunningPasses(call)) {
    for (const Json::Value& entry : pass.At("Effect").AsArray()) {
      if (PassEffect(entry["EffectType"].AsInt()) == effect) sum += entry["EffectValue"].AsInt();
    }
  }
  return sum;
}

bool IsDone(Call& call, Lesson lesson) { return call.player.Store("Tutorials").Find({{"TutorialId", static_cast<int>(lesson)}}); }

// The row's existence is the whole mark, and marking a lesson twice still leaves one row.
void MarkDone(Call& call, Lesson lesson) { call.player.Store("Tutorials").FindOrAdd({{"TutorialId", static_cast<int>(lesson)}}); }

}  // namespace Vorlan::Sandbox

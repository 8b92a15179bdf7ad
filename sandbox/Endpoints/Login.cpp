// The daily login and its bonus sheets.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"

namespace Vorlan::Sandbox {
namespace {

Table DaysOf(const Call& call, Int sheet) { return call.data["LoginBonusDays"].Where({{"Sheet", sheet}}); }

/// `Day` is the last one reached, `StampedOn` when that was, and `Adverts` has a bit for each day whose advert reward is taken.
Row& StampsOf(Call& call, Int sheet) {
  return call.player.Notes("LoginBonuses").FindOrAdd({{"Sheet", sheet}}, {{"Day", 0}, {"StampedOn", ""}, {"Adverts", 0}});
}

bool IsAdvertTaken(const Row& stamps, Int day) { return (stamps.Number("Adverts") >> day & 1) != 0; }

/// `prefix` is "" for the day's own reward and "Ad" for its advert's.
Row Cell(const Call& call, const Row& day, const std::string& prefix, bool isReceived) {
  return day.Only({"SequenceNum", "PosX", "PosY", "Scale", "IsDisplayAmountText"})
      .Update(call.data.ReadItem(day.Text(prefix + "Reward")).ToRow())
      .Update({{"Id", day.Number("SequenceNum")},
               {"LoginBonus" + prefix + "RewardGroupId", day.Number("Sheet")},
               {"IsReceived", int{isReceived}}});
}

Row Describe(Call& call, const Row& bonus) {
  const Int id = bonus.Number("Id");
  const Row& stamps = StampsOf(call, id);
  const Int today = stamps.Number("Day");
  const bool hasAdverts = bonus.Number("IsAdReward") != 0;
  Table rewards;
  Table advertRewards;
  for (const Row& day : DaysOf(call, id)) {
    rewards.push_back(Cell(call, day, "", day.Number("SequenceNum") <= today));
    if (hasAdverts) advertRewards.push_back(Cell(call, day, "Ad", IsAdvertTaken(stamps, day.Number("SequenceNum"))));
  }
  const Row sheet = bonus.Only({"Id", "BackGroundId", "UnitId", "UnitEnemyId"})
                        .Update({{"LoginBonusSheetGroupId", id},
                                 {"SequenceNum", 1},
                                 {"LoginBonusRewardGroupId", id},
                                 {"LoginBonusAdRewardGroupId", id}});
  return call.Dated(bonus.Only({"Id", "LoginBonusName", "StartDate", "EndDate", "Priority", "IsLoop", "IsAdReward"}))
      .Update({{"LoginBonusSettingId", id},
               {"LoginBonusSheetGroupId", id},
               {"LoginBonusSheetGroup", sheet},
               {"LoginBonusRewards", rewards},
               {"LoginBonusAdRewards", advertRewards},
               {"RewardSequenceNum", today},
               {"IsAdRewardReceive", int{hasAdverts && today > 0 && !IsAdvertTaken(stamps, today)}}});
}

/// Gives the next day's reward, once a day. Answers whether it did.
bool Stamp(Call& call, const Row& bonus) {
  const Table days = DaysOf(call, bonus.Number("Id"));
  Row& stamps = StampsOf(call, bonus.Number("Id"));
  const bool isFull = stamps.Number("Day") >= std::ssize(days);
  if (stamps.Text("StampedOn") == call.Today() || (isFull && bonus.Number("IsLoop") == 0)) return false;
  if (isFull) stamps.Update({{"Day", 0}, {"Adverts", 0}});
  Grant(call, call.data.ReadItem(days.at(stamps.Number("Day")).Text("Reward")));
  stamps.Update({{"Day", stamps.Number("Day") + 1}, {"StampedOn", call.Today()}});
  return true;
}

Json::Value Login(Call& call) {
  Table& logins = call.player.Notes("LastLogin");
  // `Days` counts the days on which the player logged in.
  const Int days = logins.empty() ? 0 : logins.front().Number("Days");
  const bool isNewDay = logins.empty() || logins.front().Text("Day") != call.Today();
  logins = {Row{{"Day", call.Today()}, {"Days", isNewDay ? days + 1 : days}}};
  Table due;
  for (const Row& bonus : call.data["LoginBonuses"]) {
    // A sheet would come between a newcomer and the tutorial.
    if (IsDone(call, Lesson::HeroChoice) && Stamp(call, bonus)) due.push_back(Describe(call, bonus));
  }
  return Row{{"UserId", call.player.id}, {"LoginBonus", due}, {"UsefulPassList", RunningPasses(call)}};
}

// A newcomer's login bonuses wait for the end of the first tutorial, whose last step is the choice of a hero. The day's stamps
// come with that choice, so the sheet that the game shows after the tutorial holds the day's reward, paid once.
void StampWithHeroChoice(Call& call, Json::Value&) {
  for (const Row& bonus : call.data["LoginBonuses"]) Stamp(call, bonus);
}

Json::Value List(Call& call) {
  Table sheets;
  for (const Row& bonus : call.data["LoginBonuses"]) sheets.push_back(Describe(call, bonus));
  return Row{{"LoginBonus", sheets}};
}

Json::Value AdReward(Call& call) {
  const Int id = call.Number("LoginBonusSettingId");
  const Row* bonus = call.data["LoginBonuses"].Find({{"Id", id}});
  Require(bonus && Describe(call, *bonus).Number("IsAdRewardReceive") == 1, "no advert reward is due");
  Row& stamps = StampsOf(call, id);
  stamps.Add("Adverts", Int{1} << stamps.Number("Day"));
  const Row cell = Cell(call, DaysOf(call, id).at(stamps.Number("Day") - 1), "Ad", true);
  Grant(call, Item::Of(cell));
  return Row{{"LoginBonusAdRewardGroup", cell}};
}

const After HeroChosen{"Unit/FirstSelectUnit", StampWithHeroChoice};
const Endpoint Endpoints[] = {
    {Method::Get, "Login", Login, Access::Tokened},
    {Method::Get, "LoginBonus/List", List},
    {Method::Post, "LoginBonus/AdReward", AdReward},
};

}  // namespace
}  // namespace Vorlan::Sandbox

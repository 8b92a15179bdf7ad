// The normal missions: daily, weekly, main and achievement ones, whose progress counts what the player has really done.

#include <algorithm>

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"

namespace Vorlan::Sandbox {
namespace {

// The numbers are those of the data's MissionType column, so a change here must be made there too.
// A kind decides the period whose tally a mission reads and under which its receipt is noted.
enum Kind : Int { Daily = 0, Weekly = 1, Main = 2, Achievement = 3 };

/// The answer's list of each kind.
constexpr std::pair<Kind, const char*> Lists[] = {{Main, "NormalMissions"},
                                                  {Daily, "NormalDailyMissions"},
                                                  {Weekly, "NormalWeeklyMissions"},
                                                  {Achievement, "NormalAchievementMissions"}};

/// The period that a kind counts in: today, this week from Monday, or all time.
std::string PeriodOf(Call& call, Int kind) {
  // The day itself is the key, so daily progress starts again from zero at a new day without
  // anything being reset.
  if (kind == Daily) return call.Today();
  if (kind == Weekly) {
    // With Sunday as 0, the shift makes Monday 0 and Sunday 6: Wednesday, 3, gives (3 + 6) % 7 = 2
    // days since Monday.
    const int sinceMonday = (static_cast<int>(call.now.Weekday()) + 6) % 7;
    return "week " + call.now.Date().AddDays(-sinceMonday).ToString("yyyy-MM-dd");
  }
  // Main and achievement missions share this one key, and so one tally row.
  return "all";
}

// The last second of the running day or week. Entry asks for it only when the kind has a period;
// any kind but Daily gets the week's end.
DateTime PeriodEnd(Call& call, Int kind) {
  if (kind == Daily) return call.now.Date().AddDays(1).AddSeconds(-1);
  const int sinceMonday = (static_cast<int>(call.now.Weekday()) + 6) % 7;
  // On a Wednesday, 7 - 2 = 5 days ahead is the next Monday, and one second less is the end of
  // Sunday.
  return call.now.Date().AddDays(7 - sinceMonday).AddSeconds(-1);
}

// Progress towards one mission in its current period. A period without a row, or a row without
// this count, is zero, so nothing has to be set up before the first count.
Int Tally(Call& call, const Row& mission) {
  const Row* tally = call.player.Notes("MissionTally").Find({{"Period", PeriodOf(call, mission.Number("MissionType"))}});
  const std::string counts = mission.Text("Counts");
  // Capped at the goal: a tally of 8 for a goal of 5 shows 5.
  return std::min(tally && tally->Contains(counts) ? tally->Number(counts) : 0, mission.Number("Goal"));
}

// A receipt holds for its period only, so a daily mission taken yesterday can be taken again
// today, while a main one is taken once.
bool IsReceived(Call& call, const Row& mission) {
  return call.player.Notes("NormalMissionsReceived")
             .Find({{"MissionId", mission.Number("MissionId")}, {"Period", PeriodOf(call, mission.Number("MissionType"))}}) !=
         nullptr;
}

bool CanReceive(Call& call, const Row& mission) {
  return Tally(call, mission) >= mission.Number("Goal") && !IsReceived(call, mission);
}

Row Entry(Call& call, const Row& mission) {
  const Int kind = mission.Number("MissionType");
  const Row reward = call.data.ReadItem(mission.Text("Reward"))
                         .ToRow()
                         .Update({{"RewardGroupId", mission.Number("MissionId")}, {"Priority", 1}});
  // A mission that counts over all time answers an empty end date.
  const bool hasPeriod = kind == Daily || kind == Weekly;
  return mission.Only({"MissionId", "MissionText", "MissionCategory", "Goal", "ToTransition"})
      .Update({{"Progress", Tally(call, mission)},
               {"MissionRewards", Table{reward}},
               {"IsReceived", IsReceived(call, mission)},
               {"EndDate", hasPeriod ? PeriodEnd(call, kind).ToString() : std::string()}});
}

Row Missions(Call& call) {
  Row answer;
  for (const auto& [kind, list] : Lists) {
    Table entries;
    for (const Row& mission : call.data["NormalMissions"].Where({{"MissionType", Int{kind}}}))
      entries.push_back(Entry(call, mission));
    answer.Update({{list, entries}});
  }
  return answer;
}

// Uses the same test as Receive, so the badge counts just what a receipt would pay.
Int WaitingMissions(Call& call) {
  return std::ranges::count_if(call.data["NormalMissions"], [&](const Row& mission) { return CanReceive(call, mission); });
}

Json::Value List(Call& call) { return Missions(call); }

Json::Value Receive(Call& call) {
  const Int category = call.Number("MissionCategory");
  const std::vector<Int> ids = call.Numbers("MissionIds");
  Require(!ids.empty(), "no mission is named");
  Table received;
  for (const Int id : ids) {
    // The category must match as well as the id; a mission asked for under another category is not
    // found.
    const Row* mission = call.data["NormalMissions"].Find({{"MissionId", id}, {"MissionCategory", category}});
    Require(mission != nullptr, "there is no such mission");
    // One received already, or not yet achieved, is skipped, as a second tap on a slow line would be.
    if (!CanReceive(call, *mission)) continue;
    // Noted inside the loop, so an id named twice in one request fails CanReceive the second time
    // and is paid once.
    call.player.Notes("NormalMissionsReceived")
        .push_back(Row{{"MissionId", id}, {"Period", PeriodOf(call, mission->Number("MissionType"))}});
    for (const Row& item : Grant(call, call.data.ReadItem(mission->Text("Reward")))) {
      received.push_back(item.Only({"ItemType", "ItemId", "Amount"}).Update({{"RewardGroupId", id}, {"Priority", 1}}));
    }
  }
  // The lists are built after the loop, so they show the missions just taken as received.
  return Missions(call).Update({{"ReceivedRewards", received}});
}

const Endpoint Endpoints[] = {{Method::Post, "Mission/Normal/List", List}, {Method::Post, "Mission/Normal/Receive", Receive}};

/// Every won quest counts, whichever kind it is.
const After wins{"WinBattleResult", [](Call& call, Json::Value&) { CountForMissions(call, "Wins", 1); }};

const After badge{"Home", [](Call& call, Json::Value& home) { home["Badges"]["MissionCount"] = WaitingMissions(call); }};

}  // namespace

// Adds to a count and announces each mission that this very call brings to its goal. It stands
// outside the unnamed namespace so that other files can call it.
void CountForMissions(Call& call, const std::string& counts, Int amount) {
  const Table moved = call.data["NormalMissions"].Where({{"Counts", counts}});
  std::vector<Int> before;
  // The progress must be read before the tallies move, as the loop below compares both sides of
  // the change.
  for (const Row& mission : moved) before.push_back(Tally(call, mission));
  // Main is left out on purpose: it shares the row of Achievement, which would otherwise grow
  // twice.
  for (const Int kind : {Daily, Weekly, Achievement}) {
    call.player.Notes("MissionTally").FindOrAdd({{"Period", PeriodOf(call, kind)}}).Add(counts, amount);
  }
  for (std::size_t i = 0; i < moved.size(); ++i) {
    const Row& mission = moved[i];
    const Int goal = mission.Number("Goal");
    const Int progress = Tally(call, mission);
    // For a goal of 3, a step from 2 to 3 announces; a later win finds 3 before it and stays
    // silent.
    if (before[i] >= goal || progress < goal) continue;
    call.Announce("MissionCleared",
                  mission.Only({"MissionId", "MissionText", "Goal", "MissionCategory"}).With({{"Progress", progress}}));
  }
}

// Unlike Tally, this is not capped by a goal. Achievement stands here for the all-time period.
Int AllTimeTally(Call& call, const std::string& counts) {
  const Row* tally = call.player.Notes("MissionTally").Find({{"Period", PeriodOf(call, Achievement)}});
  return tally && tally->Contains(counts) ? tally->Number(counts) : 0;
}

}  // namespace Vorlan::Sandbox

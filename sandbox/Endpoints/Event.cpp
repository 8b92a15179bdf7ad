// The cycle event: its page, the roulette that its points pay for, the bingo sheets that the roulette fills, and its missions.
// The event is always running, for its dates count from today.

#include <algorithm>
#include <array>

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

// With 650 points a player can pay for 2 spins and keeps 50.
constexpr Int PointsPerSpin = 300;
constexpr Int MostSpins = 25;
// The nine cells of a sheet less the free centre, which is square 0 in `Lines`.
constexpr Int Squares = 8;
// The two categories also bound the number that ReceiveMissions accepts, so they have to stay next
// to each other.
constexpr Int EventMissionCategory = 5;
constexpr Int DailyMissionCategory = 6;

/// The squares of each line of a sheet: three rows, three columns and two diagonals around the free centre.
constexpr std::array<std::array<Int, 3>, 8> Lines{{
    {1, 2, 3},
    {4, 5, 0},
    {6, 7, 8},
    {1, 4, 6},
    {2, 7, 0},
    {3, 5, 8},
    {1, 8, 0},
    {3, 6, 0},
}};

// Also serves as the check that a requested event exists, even where the row itself is not needed.
const Row& LineupOf(Call& call, Int eventId) {
  const Row* lineup = call.data["EventLineups"].Find({{"EventId", eventId}});
  Require(lineup != nullptr, "there is no such event");
  return *lineup;
}

/// The one event that runs; missions are received without naming it.
Int RunningEvent(Call& call) { return call.data["EventLineups"].front().Number("EventId"); }

// Callers take the front as the first sheet and the first larger SheetId as the next, so the rows
// have to be in ascending order of SheetId.
Table SheetsOf(Call& call, Int eventId) { return call.data["EventBingos"].Where({{"EventId", eventId}}); }

/// The sheet being filled. A player begins on the first; the last one, once full, begins again at a new loop.
Row& CurrentSheet(Call& call, Int eventId) {
  Table& sheets = call.player.Store("EventBingoRoulettes");
  if (sheets.Where({{"EventId", eventId}}).empty()) {
    const Table master = SheetsOf(call, eventId);
    Require(!master.empty(), "the event has no bingo sheet");
    sheets.push_back(Row{{"EventId", eventId},
                         {"SheetId", master.front().Number("SheetId")},
                         {"LoopCount", 1},
                         {"HitCount", 0},
                         {"RollCount", 0}});
  }
  // New sheets are appended, so the last row of the event is the current one and those before it
  // are full. The block above has made sure that there is one, so the pointer is set.
  Row* current = nullptr;
  for (Row& sheet : sheets) {
    if (sheet.Number("EventId") == eventId) current = &sheet;
  }
  return *current;
}

// LoopCount is part of the match, so a sheet begun again starts with no hits although those of the
// earlier loop stay stored.
Table HitSquares(Call& call, const Row& sheet) {
  return call.player.Store("EventBingoHits").Where(sheet.Only({"EventId", "SheetId", "LoopCount"}));
}

// Counts the completed lines, taking the centre as hit from the start. Hits on 4 and 5 alone
// complete the middle row; adding 1, 2 and 3 makes it two lines.
Int OpenLines(const Table& hits) {
  const auto isHit = [&](Int square) { return square == 0 || hits.Find({{"SquareId", square}}) != nullptr; };
  return std::ranges::count_if(Lines, [&](const auto& line) { return std::ranges::all_of(line, isHit); });
}

Row ItemColumns(const Row& row) { return row.Only({"ItemType", "ItemId", "Amount"}); }

// Needs a row of EventBingos: the player's own sheet row does not carry the SquaresRewardGroupId
// that picks the rewards.
Table SquareRewards(Call& call, const Row& sheet) {
  Table rewards;
  for (const Row& square : call.data["EventBingoSquareRewards"].Where(sheet.Only({"SquaresRewardGroupId"}))) {
    rewards.push_back(ItemColumns(square).Update({{"Id", square.Number("SquareId")},
                                                  {"SquareRewardGroupId", square.Number("SquaresRewardGroupId")},
                                                  {"SquareId", square.Number("SquareId")}}));
  }
  return rewards;
}

// Gives the rewards for each line count up to the limit, not just for the last: a limit of 3 gives
// those for 1, 2 and 3.
Table LineRewards(Call& call, const Row& sheet, Int upToLines) {
  Table rewards;
  for (const Row& line : call.data["EventBingoLineRewards"].Where(sheet.Only({"LineRewardGroupId"}))) {
    if (line.Number("LineCount") > upToLines) continue;
    rewards.push_back(ItemColumns(line)
                          .Update(line.Only({"LineRewardGroupId", "LineCount", "Priority"}))
                          .Update({{"Id", line.Number("LineCount")}}));
  }
  return rewards;
}

// Reads 0 when nothing has been counted yet, whether the day's row or only the column is absent.
Int Tally(Call& call, const std::string& counts, bool today) {
  const Row* tally = call.player.Notes("EventTally").Find({{"Day", today ? call.Today() : std::string("all")}});
  return tally && tally->Contains(counts) ? tally->Number(counts) : 0;
}

// The amount goes to the day and to the running total, so daily missions begin at 0 on a new day
// with no reset. `counts` must match the text in a mission's Counts column to move that mission.
void Count(Call& call, const std::string& counts, Int amount) {
  for (const std::string& day : {call.Today(), std::string("all")})
    call.player.Notes("EventTally").FindOrAdd({{"Day", day}}).Add(counts, amount);
}

// A daily mission's receipt holds the day, so it can be received again tomorrow; any other is
// stored under "all" and is received once. ReceiveMissions has to write the same key.
bool IsReceived(Call& call, const Row& mission) {
  const bool daily = mission.Number("MissionCategory") == DailyMissionCategory;
  return call.player.Notes("EventMissionsReceived")
             .Find({{"MissionId", mission.Number("MissionId")}, {"Day", daily ? call.Today() : std::string("all")}}) != nullptr;
}

// Capped at the goal, so a tally of 8 towards a goal of 5 shows 5.
Int Progress(Call& call, const Row& mission) {
  return std::min(Tally(call, mission.Text("Counts"), mission.Number("MissionCategory") == DailyMissionCategory),
                  mission.Number("Goal"));
}

bool CanReceive(Call& call, const Row& mission) {
  return Progress(call, mission) >= mission.Number("Goal") && !IsReceived(call, mission);
}

Row MissionEntry(Call& call, const Row& mission, Int eventId) {
  const bool daily = mission.Number("MissionCategory") == DailyMissionCategory;
  // A daily mission ends at the last second of today, which is the next midnight less one second.
  const std::string endDate =
      daily ? call.now.Date().AddDays(1).AddSeconds(-1).ToString() : call.Dated(LineupOf(call, eventId)).Text("EndDate");
  const Row reward = call.data.ReadItem(mission.Text("Reward"))
                         .ToRow()
                         .Update({{"RewardGroupId", mission.Number("MissionId")}, {"Priority", 1}});
  return mission.Only({"MissionId", "MissionText", "MissionCategory", "Goal", "ToTransition"})
      .Update({{"Progress", Progress(call, mission)},
               {"MissionRewards", Table{reward}},
               {"IsReceived", int{IsReceived(call, mission)}},
               {"EndDate", endDate}});
}

Row Missions(Call& call, Int eventId) {
  Table event;
  Table daily;
  for (const Row& mission : call.data["EventMissions"]) {
    (mission.Number("MissionCategory") == DailyMissionCategory ? daily : event).push_back(MissionEntry(call, mission, eventId));
  }
  return Row{{"EventMissions", event}, {"EventDailyMissions", daily}};
}

/// The event missions that wait to be received; the daily ones have their own badge on the mission screen.
Int WaitingMissions(Call& call) {
  return std::ranges::count_if(call.data["EventMissions"], [&](const Row& mission) {
    return mission.Number("MissionCategory") == EventMissionCategory && CanReceive(call, mission);
  });
}

Json::Value EventPage(Call& call) {
  const Int eventId = call.Number("EventId");
  const Row lineup = call.Dated(LineupOf(call, eventId));
  // Called for its effect alone: it creates the first sheet for a player who has none yet.
  CurrentSheet(call, eventId);
  Table bingos;
  // The limit of 8 given to LineRewards lets every possible line count through, as a sheet has
  // eight lines.
  for (const Row& sheet : SheetsOf(call, eventId)) {
    bingos.push_back(ItemColumns(sheet)
                         .Update(sheet.Only({"EventId", "SheetId", "LineRewardGroupId", "FeaturedRewardImage"}))
                         .Update({{"Id", sheet.Number("SheetId")},
                                  {"SquareRewardGroupId", sheet.Number("SquaresRewardGroupId")},
                                  {"SquareRewards", SquareRewards(call, sheet)},
                                  {"LineRewards", LineRewards(call, sheet, Squares)}}));
  }
  return Row{{"EventLineups", lineup}, {"EventBingos", bingos}, {"Badges", Row{{"MissionCount", WaitingMissions(call)}}}};
}

/// Spins as often as the points pay for, up to the squares that the sheet has left: each spin hits a square not yet hit, so
/// that no spin is wasted and a sheet is full in eight. The rewards of squares, lines and a full sheet go to the present box.
Json::Value RollRoulette(Call& call) {
  const Int eventId = call.Number("EventId");
  LineupOf(call, eventId);
  Row& sheet = CurrentSheet(call, eventId);
  // The player's row holds progress only; the master row names the reward groups and the prize for
  // a full sheet.
  const Row& master = call.data["EventBingos"].Get(sheet.Only({"EventId", "SheetId"}));
  const Row* points = call.player.Store("EventPoints").Find({{"EventId", eventId}});
  const Int owned = points ? points->Number("Amount") : 0;
  std::vector<Int> open;
  for (Int square = 1; square <= Squares; ++square) {
    if (HitSquares(call, sheet).Find({{"SquareId", square}}) == nullptr) open.push_back(square);
  }
  // With 2000 points and 5 open squares the points would pay for 6 spins, but 5 are made and 1500
  // points are spent.
  const Int spins = std::min({owned / PointsPerSpin, MostSpins, static_cast<Int>(open.size())});
  Require(spins > 0, "the points pay for no spin");
  Spend(call, {ItemType::EventPoint, spins * PointsPerSpin, eventId});

  // Has to be counted before the loop stores new hits, or no line would look new.
  const Int linesBefore = OpenLines(HitSquares(call, sheet));
  Table squareRewards;
  std::vector<Int> hits;
  std::vector<Item> prizes;
  for (Int spin = 0; spin < spins; ++spin) {
    // Range must leave out its upper limit, for an offset of open.size() would point past the last
    // square.
    const auto drawn = open.begin() + call.random.Range(0, static_cast<int>(open.size()));
    hits.push_back(*drawn);
    call.player.Store("EventBingoHits").push_back(sheet.Only({"EventId", "SheetId", "LoopCount"}).Update({{"SquareId", *drawn}}));
    // The erase invalidates `drawn`, so the square is read from `hits` from here on.
    open.erase(drawn);
    const Row reward = SquareRewards(call, master).Get({{"SquareId", hits.back()}});
    squareRewards.push_back(reward);
    prizes.push_back(Item::Of(reward));
  }
  const Int linesAfter = OpenLines(HitSquares(call, sheet));
  const Table lineRewards = LineRewards(call, master, linesAfter);
  for (const Row& line : lineRewards) {
    // Lines completed by earlier rolls were paid then. Going from 1 line to 3 pays the rewards for
    // 2 and 3, while the answer lists all three.
    if (line.Number("LineCount") <= linesBefore) continue;
    prizes.push_back(Item::Of(line));
    call.player.Store("EventBingoRewards")
        .push_back(sheet.Only({"EventId", "SheetId", "LoopCount"}).Update({{"LineCount", line.Number("LineCount")}}));
  }
  sheet.Add("HitCount", spins);
  sheet.Add("RollCount", spins);
  if (sheet.Number("HitCount") >= Squares) {
    prizes.push_back(Item::Of(master));
    const Table sheets = SheetsOf(call, eventId);
    const auto next =
        std::ranges::find_if(sheets, [&](const Row& row) { return row.Number("SheetId") > sheet.Number("SheetId"); });
    if (next != sheets.end()) {
      // `sheet` is not used after this append, so it does not matter whether adding a row moves
      // the others.
      call.player.Store("EventBingoRoulettes")
          .push_back(Row{
              {"EventId", eventId}, {"SheetId", next->Number("SheetId")}, {"LoopCount", 1}, {"HitCount", 0}, {"RollCount", 0}});
    } else {
      // The last sheet is reused under the next LoopCount, which keeps its old hits out of
      // HitSquares.
      sheet.Update({{"HitCount", 0}, {"RollCount", 0}}).Add("LoopCount", 1);
    }
  }
  SendToPresentBox(call, prizes, "ルーレットの報酬です");
  Count(call, "Spins", spins);
  Json::Array hitList(hits.begin(), hits.end());
  return Row{{"RollCount", spins},  {"UsedPoint", spins * PointsPerSpin}, {"Hits", hitList},
             {"Bingo", linesAfter}, {"SquareRewards", squareRewards},     {"LineRewards", lineRewards}};
}

Json::Value MissionList(Call& call) { return Missions(call, LineupOf(call, call.Number("EventId")).Number("EventId")); }

Json::Value ReceiveMissions(Call& call) {
  const Int category = call.Number("MissionCategory", EventMissionCategory, DailyMissionCategory);
  const std::vector<Int> ids = call.Numbers("MissionIds");
  Require(!ids.empty(), "no mission is named");
  Table received;
  for (const Int id : ids) {
    const Row* mission = call.data["EventMissions"].Find({{"MissionId", id}, {"MissionCategory", category}});
    Require(mission != nullptr, "there is no such mission");
    // One received already, or not yet achieved, is skipped, as a second tap on a slow line would be.
    if (!CanReceive(call, *mission)) continue;
    const bool daily = category == DailyMissionCategory;
    // Stored before the next id is looked at, so an id named twice in one request is granted once.
    call.player.Notes("EventMissionsReceived")
        .push_back(Row{{"MissionId", id}, {"Day", daily ? call.Today() : std::string("all")}});
    for (const Row& item : Grant(call, call.data.ReadItem(mission->Text("Reward")))) {
      received.push_back(ItemColumns(item).Update({{"RewardGroupId", id}, {"Priority", 1}}));
    }
  }
  // Built after the loop, so that the lists show the new receipts.
  return Missions(call, RunningEvent(call)).Update({{"ReceivedRewards", received}});
}

const Endpoint Endpoints[] = {{Method::Post, "Quest/MarathonEvent", EventPage},
                              {Method::Post, "Quest/MarathonEvent/RouletteRoll", RollRoulette},
                              {Method::Post, "Mission/Event/List", MissionList},
                              {Method::Post, "Mission/Event/Receive", ReceiveMissions}};

/// Each won event quest counts for the missions, with the points that it brought.
const After wins{"WinBattleResult", [](Call& call, Json::Value& result) {
                   // Every kind of quest has a WinBattleResult, so the path picks out those of the
                   // event.
                   if (!call.path.starts_with("Quest/MarathonEvent/")) return;
                   Count(call, "Wins", 1);
                   Count(call, "Points", result["Rewards"]["EventPoint"].AsInt());
                 }};

}  // namespace
}  // namespace Vorlan::Sandbox

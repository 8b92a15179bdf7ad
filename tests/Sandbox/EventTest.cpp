/*
 * Plays the sandbox's event through its API and checks what the player's records say afterwards.
 * Winning an event quest yields points and mission progress; a roulette roll turns points into
 * hits on a bingo sheet, and rewards go to the present box. The tests open the event's page before
 * rolling, which puts the player on the first sheet. Most expectations compare counts taken before
 * and after a request, so the order of the calls matters.
 */
#include "Data/Api/Response/BattleResponses.h"
#include "Data/Api/Response/CycleEventResponses.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Data/Api/Response/MissionResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

class Event : public ApiFixture {
 protected:
  const Row event_{{"EventId", 1}};

  Int Points() {
    // Held in a local so that the array outlives the loop over it. A player with no row for the
    // event has 0 points.
    const Json::Value user = User();
    for (const Json::Value& row : user["EventPoints"].AsArray()) {
      if (row["EventId"].AsInt() == 1) return row["Amount"].AsInt();
    }
    return 0;
  }
  Json::Value Roll() { return Answer<RouletteRollApiResponse>("Quest/MarathonEvent/RouletteRoll", event_)["Result"]; }
  // Reads the total that the answer states, so presents beyond page 1 count too.
  Int Presents() { return Send("Present/List", {{"ListType", 0}, {"Page", 1}})["Result"]["Total"].AsInt(); }
};

TEST_F(Event, ThePageStartsThePlayerOnTheFirstSheetWithItsRewards) {
  const Json::Value page = Answer<CycleEventDataApiResponse>("Quest/MarathonEvent", event_);
  const Json::Value& result = page["Result"];
  EXPECT_EQ(result["EventLineups"]["EventId"].AsInt(), 1);
  EXPECT_FALSE(result["EventLineups"]["LogoImageName"].AsString().empty());
  ASSERT_EQ(result["EventBingos"].AsArray().size(), 2u);
  EXPECT_EQ(result["EventBingos"].AsArray()[0]["SquareRewards"].AsArray().size(), 8u);
  EXPECT_EQ(result["EventBingos"].AsArray()[0]["LineRewards"].AsArray().size(), 8u);
  const Json::Value sheets = User()["EventBingoRoulettes"];
  ASSERT_EQ(sheets.AsArray().size(), 1u);
  EXPECT_EQ(sheets.AsArray()[0]["SheetId"].AsInt(), 1);
  EXPECT_EQ(sheets.AsArray()[0]["HitCount"].AsInt(), 0);
  EXPECT_EQ(CodeOf("Quest/MarathonEvent", {{"EventId", 99}}), Code::ParamIllegal);
}

TEST_F(Event, ARollSpendsWholeSpinsHitsNewSquaresAndSendsItsRewardsToThePresentBox) {
  Answer<CycleEventDataApiResponse>("Quest/MarathonEvent", event_);
  WinEventQuest();
  const Int points = Points();
  ASSERT_GE(points, 300);
  const Int presents = Presents();

  const Json::Value first = Roll();
  const Int spins = first["RollCount"].AsInt();
  // A spin costs 300 points and a sheet has 8 squares: 1000 points give 3 spins and leave 100,
  // while 3000 give 8 spins and leave 600.
  EXPECT_EQ(spins, std::min<Int>(points / 300, 8));
  EXPECT_EQ(Points(), points - spins * 300);
  EXPECT_EQ(first["Hits"].AsArray().size(), static_cast<std::size_t>(spins));
  EXPECT_EQ(first["SquareRewards"].AsArray().size(), static_cast<std::size_t>(spins));
  std::set<Int> hits;
  for (const Json::Value& hit : first["Hits"].AsArray()) hits.insert(hit.AsInt());
  EXPECT_EQ(std::ssize(hits), spins) << "each spin hits a square not hit before";
  const Int completion = spins == 8 ? 1 : 0;
  // Each spin sends one present, each line opened one more, and a full sheet another. Three spins
  // that open one line add 3 + 1 + 0 = 4.
  EXPECT_EQ(Presents(), presents + spins + std::ssize(first["LineRewards"].AsArray()) + completion);

  while (Points() >= 300) Roll();
  EXPECT_EQ(CodeOf("Quest/MarathonEvent/RouletteRoll", event_), Code::ParamIllegal) << "no points, no spin";
}

TEST_F(Event, FillingASheetOpensEveryLineAndMovesOnToTheNextSheet) {
  Answer<CycleEventDataApiResponse>("Quest/MarathonEvent", event_);
  std::set<Int> lines;
  Int hits = 0;
  // Points are topped up before each roll, since a roll with fewer than 300 is refused. How many
  // rolls fill the sheet depends on the points won.
  while (hits < 8) {
    while (Points() < 300) WinEventQuest();
    const Json::Value roll = Roll();
    hits += roll["RollCount"].AsInt();
    for (const Json::Value& line : roll["LineRewards"].AsArray()) lines.insert(line["LineCount"].AsInt());
    EXPECT_LE(hits, 8) << "a roll stops at the end of its sheet";
  }
  EXPECT_EQ(lines, (std::set<Int>{1, 2, 3, 4, 5, 6, 7, 8}));
  const Json::Value user = User();
  EXPECT_EQ(user["EventBingoRewards"].AsArray().size(), 8u);
  // The full sheet keeps its record with 8 hits, and the next sheet is added behind it.
  ASSERT_EQ(user["EventBingoRoulettes"].AsArray().size(), 2u);
  EXPECT_EQ(user["EventBingoRoulettes"].AsArray()[0]["HitCount"].AsInt(), 8);
  EXPECT_EQ(user["EventBingoRoulettes"].AsArray()[1]["SheetId"].AsInt(), 2);
}

TEST_F(Event, MissionsCountWinsAndAreReceivedOnce) {
  using Missions = CycleEventMissionDataApiResponce;
  // Returns a copy, because auto drops the reference. That lets it take the temporary that Answer
  // returns.
  const auto first = [](const Json::Value& list) { return list["Result"]["EventMissions"].AsArray()[0]; };
  EXPECT_EQ(first(Answer<Missions>("Mission/Event/List", event_))["Progress"].AsInt(), 0);
  EXPECT_EQ(Answer<CycleEventDataApiResponse>("Quest/MarathonEvent", event_)["Result"]["Badges"]["MissionCount"].AsInt(), 0);
  WinEventQuest();
  const Json::Value listed = Answer<Missions>("Mission/Event/List", event_);
  EXPECT_EQ(first(listed)["Progress"].AsInt(), 1);
  EXPECT_EQ(listed["Result"]["EventDailyMissions"].AsArray()[0]["Progress"].AsInt(), 1);
  EXPECT_GE(Answer<CycleEventDataApiResponse>("Quest/MarathonEvent", event_)["Result"]["Badges"]["MissionCount"].AsInt(), 1);

  const Row receive{{"MissionCategory", 5}, {"MissionIds", "1,2"}};
  const Json::Value received = Answer<ReceiveCycleEventMissionApiResponse>("Mission/Event/Receive", receive);
  // An id not yet achieved does not fail the request; it is left out of the rewards. Asking again
  // for a received mission likewise succeeds with an empty list, whereas an id of the wrong
  // category is refused.
  EXPECT_EQ(received["Result"]["ReceivedRewards"].AsArray().size(), 1u) << "the second mission is not achieved";
  EXPECT_EQ(first(received)["IsReceived"].AsInt(), 1);
  EXPECT_TRUE(Answer<ReceiveCycleEventMissionApiResponse>("Mission/Event/Receive", receive)["Result"]["ReceivedRewards"]
                  .AsArray()
                  .empty());
  EXPECT_EQ(CodeOf("Mission/Event/Receive", {{"MissionCategory", 6}, {"MissionIds", "1"}}), Code::ParamIllegal)
      << "a mission of the other list";
}

}  // namespace
}  // namespace Vorlan::Sandbox

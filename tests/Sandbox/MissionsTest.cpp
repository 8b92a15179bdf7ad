/*
 * Checks that a win moves the daily, weekly and panel missions, and that each reward tested is
 * paid once. Normal missions are paid by a receive request that lists their ids, while panel
 * missions are paid by opening their sheet. The last test does the same for an account that starts
 * further on and wins nothing during the test.
 */
#include "Data/Api/Response/BattleResponses.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Data/Api/Response/MissionResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

// Inherits the fixture's constructors so that CadetMissions below can choose another starting
// account; the tests on this class use the default one.
class NormalMissions : public ApiFixture {
 protected:
  using ApiFixture::ApiFixture;

  // Returns a reference into the answer, so the answer must be a named value that outlives the
  // result, not a temporary.
  static const Json::Value& Daily(const Json::Value& answer) { return answer["Result"]["NormalDailyMissions"].AsArray()[0]; }
};

TEST_F(NormalMissions, ProgressFollowsWinsAndARewardIsReceivedOnce) {
  const Json::Value before = Answer<MissionNormalListApiResponse>("Mission/Normal/List", {});
  EXPECT_EQ(Daily(before)["Progress"].AsInt(), 0);
  EXPECT_FALSE(before["Result"]["NormalMissions"].AsArray().empty());
  EXPECT_FALSE(before["Result"]["NormalAchievementMissions"].AsArray().empty());
  EXPECT_FALSE(Daily(before)["EndDate"].AsString().empty()) << "a daily list has a period";

  WinEventQuest();
  const Json::Value after = Answer<MissionNormalListApiResponse>("Mission/Normal/List", {});
  EXPECT_EQ(Daily(after)["Progress"].AsInt(), 1);
  EXPECT_EQ(after["Result"]["NormalWeeklyMissions"].AsArray()[0]["Progress"].AsInt(), 1);

  const Row receive{{"MissionCategory", 1}, {"MissionIds", "101,102"}};
  const Json::Value received = Answer<MissionNormalReceiveApiResponse>("Mission/Normal/Receive", receive);
  EXPECT_EQ(received["Result"]["ReceivedRewards"].AsArray().size(), 1u) << "the second mission is not achieved";
  EXPECT_EQ(Daily(received)["IsReceived"].AsBool(), true);
  EXPECT_TRUE(
      Answer<MissionNormalReceiveApiResponse>("Mission/Normal/Receive", receive)["Result"]["ReceivedRewards"].AsArray().empty());
  // Mission 101 was accepted under category 1 above; under category 2 the same id is refused
  // rather than skipped.
  EXPECT_EQ(CodeOf("Mission/Normal/Receive", {{"MissionCategory", 2}, {"MissionIds", "101"}}), Code::ParamIllegal)
      << "a mission of another kind";
}

TEST_F(NormalMissions, APanelSheetPaysWhatPlayAchievedWhenItIsOpenedAndOnlyOnce) {
  const auto panels = [](const Json::Value& answer) { return answer["Result"]["PanelMissions"]["Missions"].AsArray(); };
  const auto slots = [](const Json::Value& answer) { return answer["Result"]["PanelMissions"]["Received"]["Slots"].AsArray(); };
  const Json::Value home = Answer<HomeApiResponse>("Home", {});
  ASSERT_EQ(home["Result"]["PanelMissions"].AsArray().size(), 2u);
  EXPECT_EQ(home["Result"]["PanelMissions"].AsArray()[1]["IsUnlock"].AsInt(), 0) << "the second sheet waits for the first";
  EXPECT_EQ(CodeOf("Mission/Panel/List", {{"SheetId", 2}}), Code::ParamIllegal);

  const Json::Value fresh = Answer<MissionPanelApiResponse>("Mission/Panel/List", {{"SheetId", 1}});
  EXPECT_TRUE(slots(fresh).empty());
  // Indexes 0 to 5 are the panels; index 6 is the completion, marked by slot 0.
  ASSERT_EQ(panels(fresh).size(), 7u) << "six panels and the sheet's completion";
  EXPECT_EQ(panels(fresh)[6]["Slot"].AsInt(), 0);

  WinEventQuest();
  EXPECT_EQ(Answer<HomeApiResponse>("Home", {})["Result"]["Badges"]["CampaignCount"].AsInt(), 1);
  // This request lists and pays at once. The win alone only raises the badge on Home to 1; opening
  // the sheet pays the first panel, so the next opening reports no slots and the badge falls to 0.
  const Json::Value opened = Answer<MissionPanelApiResponse>("Mission/Panel/List", {{"SheetId", 1}});
  ASSERT_EQ(slots(opened).size(), 1u);
  // Slots holds the ids of the missions just paid, not their positions on the sheet.
  EXPECT_EQ(slots(opened)[0].AsInt(), panels(opened)[0]["MissionId"].AsInt());
  EXPECT_EQ(panels(opened)[0]["IsReceived"].AsInt(), 1);
  EXPECT_EQ(panels(opened)[1]["Progress"].AsInt(), 1);
  EXPECT_EQ(opened["Result"]["PanelMissions"]["Received"]["Rewards"].AsArray().size(), 1u);
  EXPECT_TRUE(slots(Answer<MissionPanelApiResponse>("Mission/Panel/List", {{"SheetId", 1}})).empty());
  EXPECT_EQ(Answer<HomeApiResponse>("Home", {})["Result"]["Badges"]["CampaignCount"].AsInt(), 0);
}

class CadetMissions : public NormalMissions {
 protected:
  CadetMissions() : NormalMissions(Start::Cadet) {}
};

// An account made past its first wins has them counted, as if it had played them.
TEST_F(CadetMissions, TheWinsThatAnAccountStartsPastHaveCounted) {
  // No quest is won here, yet the first opening already pays one panel, just as it does after a
  // win in the test above.
  const Json::Value opened = Answer<MissionPanelApiResponse>("Mission/Panel/List", {{"SheetId", 1}});
  EXPECT_EQ(opened["Result"]["PanelMissions"]["Received"]["Slots"].AsArray().size(), 1u);
  EXPECT_EQ(opened["Result"]["PanelMissions"]["Missions"].AsArray()[1]["Progress"].AsInt(), 1);
  const Json::Value missions = Answer<MissionNormalListApiResponse>("Mission/Normal/List", {});
  EXPECT_EQ(missions["Result"]["NormalWeeklyMissions"].AsArray()[0]["Progress"].AsInt(), 1);
}

}  // namespace
}  // namespace Vorlan::Sandbox

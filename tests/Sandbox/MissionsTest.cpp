#include "Data/Api/Response/BattleResponses.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Data/Api/Response/MissionResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

class NormalMissions : public ApiFixture {
 protected:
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
  EXPECT_EQ(CodeOf("Mission/Normal/Receive", {{"MissionCategory", 2}, {"MissionIds", "101"}}), Code::ParamIllegal)
      << "a mission of another kind";
}

}  // namespace
}  // namespace Vorlan::Sandbox

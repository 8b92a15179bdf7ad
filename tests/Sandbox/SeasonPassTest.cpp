/*
 * Receives rewards and buys ranks in the season pass, then checks the pass as it is listed
 * afterwards and the diamonds given or paid. The default account stands at rank 5 and holds the
 * paid track, while the newcomer stands at rank 2 without it. Steps within a test build on one
 * another: what is received or bought first decides what is refused later.
 */
#include "Data/Api/Response/SeasonPassResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

class SeasonPass : public ApiFixture {
 protected:
  using ApiFixture::ApiFixture;
  // The flag is sent as the number 1 or 0, the form in which the answers carry it too.
  static Row Reward(Int rank, bool isPaid) { return {{"Rank", rank}, {"IsPaid", isPaid ? 1 : 0}}; }
  Json::Value List() { return Answer<SeasonPassListApiResponse>("SeasonPass/List")["Result"]; }
  Int FreeDiamonds() { return User()["Diamond"]["Diamond"].AsInt(); }
};

class NewSeasonPass : public SeasonPass {
 protected:
  NewSeasonPass() : SeasonPass(Start::New) {}
};

TEST_F(SeasonPass, ARewardIsGivenOnceAndOnlyFromARankThatThePlayerHasReached) {
  const Json::Value list = List();
  EXPECT_EQ(list["SeasonPassInfo"]["UserSeasonPass"]["Rank"].AsInt(), 5);
  EXPECT_EQ(list["SeasonPassInfo"]["UserSeasonPass"]["ProgressPoint"].AsInt(), 30);
  EXPECT_EQ(list["SeasonPassInfo"]["UserSeasonPass"]["NextRankUpPoint"].AsInt(), 150);
  const Int diamonds = FreeDiamonds();

  const Json::Value given = Answer<SeasonPassReceiveApiResponse>("SeasonPass/Receive", Reward(5, false))["Result"];
  ASSERT_EQ(given["Reward"]["Normal"].AsArray().size(), 1U);
  EXPECT_EQ(given["Reward"]["Normal"].AsArray().at(0)["Amount"].AsInt(), 50);
  EXPECT_EQ(FreeDiamonds(), diamonds + 50);
  // The first row repeats the request that was accepted just above, so only the receipt between
  // them can turn it into a refusal.
  const std::pair<const char*, Row> refused[] = {
      {"taken already", Reward(5, false)},
      {"a rank not reached", Reward(6, false)},
      {"the loop before the last rank", Reward(11, false)},
      {"no such rank", Reward(40, true)},
  };
  for (const auto& [why, fields] : refused) EXPECT_EQ(CodeOf("SeasonPass/Receive", fields), Code::ParamIllegal) << why;
  EXPECT_EQ(FreeDiamonds(), diamonds + 50) << "a refused receipt gives nothing";

  // All that is left up to rank 5, on both tracks, and then nothing more.
  const Json::Value all = Answer<SeasonPassReceiveApiResponse>("SeasonPass/ReceiveAll")["Result"];
  // Ranks 1 to 5 hold one reward each per track. Rank 5 of the free track is taken already, which
  // leaves 4 there and 5 on the paid one.
  EXPECT_EQ(all["Reward"]["Normal"].AsArray().size(), 4U);
  EXPECT_EQ(all["Reward"]["Paid"].AsArray().size(), 5U);
  // With nothing left to receive, the request is refused rather than answered with empty lists.
  EXPECT_EQ(CodeOf("SeasonPass/ReceiveAll"), Code::ParamIllegal);
  const Json::Value after = List();
  for (const Json::Value& reward : after["SeasonPassPaidReward"].AsArray()) {
    // Later ranks must stay unmarked, or the player would lose those rewards before reaching them.
    EXPECT_EQ(reward["IsReceived"].AsInt(), reward["Rank"].AsInt() <= 5 ? 1 : 0) << reward["Rank"].AsInt();
  }
}

TEST_F(SeasonPass, RanksAreBoughtWithDiamondsUpToTheLastAndNoFurther) {
  const Int diamonds = FreeDiamonds();
  Answer<SeasonPassUnlockApiResponse>("SeasonPass/UnLock", {{"UnlockRank", 7}});
  // From rank 5 to 7 is two ranks at 50 diamonds each.
  EXPECT_EQ(FreeDiamonds(), diamonds - 100);
  EXPECT_EQ(List()["SeasonPassInfo"]["UserSeasonPass"]["Rank"].AsInt(), 7);
  // Rank 7 is the present one, 5 lies behind it, and 11 is the loop after the last rank, which
  // cannot be bought.
  for (const Int target : {7, 5, 11})
    EXPECT_EQ(CodeOf("SeasonPass/UnLock", {{"UnlockRank", target}}), Code::ParamIllegal) << target;
  EXPECT_EQ(FreeDiamonds(), diamonds - 100);
  Answer<SeasonPassUnlockApiResponse>("SeasonPass/UnLock", {{"UnlockRank", 10}});
  const Json::Value list = List();
  EXPECT_EQ(list["SeasonPassInfo"]["UserSeasonPass"]["Rank"].AsInt(), 10);
  EXPECT_EQ(list["SeasonPassInfo"]["UserSeasonPass"]["NextRankUpPoint"].AsInt(), 300) << "the loop's points";
  // The loop is listed as the rank after the last, 10 + 1.
  EXPECT_EQ(list["SeasonPassLoopReward"]["Rank"].AsInt(), 11);
  EXPECT_EQ(list["SeasonPassLoopReward"]["IsReceived"].AsInt(), 0) << "no loop is earned yet";
}

TEST_F(NewSeasonPass, ThePremiumTrackIsTheHoldersAlone) {
  const Json::Value list = List();
  EXPECT_EQ(list["SeasonPassInfo"]["UserSeasonPass"]["IsPaid"].AsInt(), 0);
  EXPECT_EQ(list["SeasonPassInfo"]["UserSeasonPass"]["Rank"].AsInt(), 2);
  // Rank 1 is already reached, so the missing paid track is the only reason for this refusal.
  EXPECT_EQ(CodeOf("SeasonPass/Receive", Reward(1, true)), Code::ParamIllegal);
  const Json::Value all = Answer<SeasonPassReceiveApiResponse>("SeasonPass/ReceiveAll")["Result"];
  // ReceiveAll passes over the paid track without refusing and gives the two free rewards of ranks
  // 1 and 2.
  EXPECT_EQ(all["Reward"]["Normal"].AsArray().size(), 2U);
  EXPECT_TRUE(all["Reward"]["Paid"].AsArray().empty());
}

}  // namespace
}  // namespace Vorlan::Sandbox

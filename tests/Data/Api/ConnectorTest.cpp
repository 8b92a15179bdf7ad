/*
 * Checks the requests that the API classes put on the wire and the way answers come back to the
 * caller. The request tests make a call with empty callbacks and compare Sent(), which steps the
 * loop and flattens the newest request into one line of text. Where the server's answer matters,
 * it is prepared before the call and Settle() runs before the outcome is read. The tutorial battle
 * differs: its callback has run by the time the call returns.
 */
#include "Data/Api/Connector/AccountApis.h"
#include "Data/Api/Connector/BattleApi.h"
#include "Data/Api/Connector/ShopApis.h"
#include "Data/Api/Connector/UnitApis.h"
#include "Data/Api/IAPIConnector.h"
#include "Data/Api/UrlDefine.h"
#include "Data/DataStore/LocalData/Notification.h"
#include "Support/Server/ServerFixture.h"

namespace Vorlan::Data::Api::Connector {
namespace {

using Domain::Master::Model::QuestType;

class ConnectorTest : public Testing::ServerFixture {
 protected:
  IBattleApi& Battle(QuestType kind) { return container_->Resolve<IBattleApi>(kind); }

  /// The request just queued, as "path key=value ...".
  std::string Sent() {
    // The loop has to step before the newest request is read. At least one request must have
    // arrived, since back() has no meaning on an empty list.
    loop_.Step();
    Get<IAPIConnector>().ClearConnectAll();
    std::string text = server_.Requests().back().url;
    // Fields are added in the order in which form yields them, so the expected strings fix that
    // order too.
    for (const auto& [key, value] : server_.Requests().back().form) text += " " + key + "=" + value;
    return text;
  }
};

TEST_F(ConnectorTest, EveryBindingResolves) { container_->Verify(); }

TEST_F(ConnectorTest, BattleRequestsFollowTheirQuestKind) {
  Battle(QuestType::Main).SkipBattle(lifetime_, {1, 2, 3, 4}, {}, {});
  EXPECT_EQ(Sent(), "Quest/Main/BattleSkip ChapterId=1 QuestId=2 TeamId=3 Laps=4");
  // CycleEvent goes out under the path MarathonEvent, and its first number is sent as EventId
  // where the main quest sends ChapterId.
  Battle(QuestType::CycleEvent).StartBattle(lifetime_, {7, 2, 3}, {}, {});
  EXPECT_EQ(Sent(), "Quest/MarathonEvent/BattleStart EventId=7 QuestId=2 TeamId=3");
  Battle(QuestType::Boss).WinBattle(lifetime_, {{5, 60, 9}, 1, 0}, {}, {});
  EXPECT_EQ(
      Sent(),
      R"(Quest/Boss/WinBattleResult BattleLog={"Life":5,"RecordTime":60,"EnemyDefeatCount":9} MovieContinueCount=1 DiamondContinueCount=0)");
  Battle(QuestType::Limited).UseStaminaItem(lifetime_, {{{{1, 2}}}, 50}, {}, {});
  EXPECT_EQ(Sent(), R"(Stamina/UseStaminaItem StaminaItems={"StaminaItems":[{"ItemId":1,"Amount":2}]} DiamondAmount=50)");

  const auto path = [](int kind) { return UrlDefine::PathOf(UrlDefine::Kind{kind}); };
  EXPECT_EQ(path(17), "Quest/Main/BattleSkip");
  EXPECT_EQ(path(60), "Quest/Boss/DiamondContinueBattle");
  // Kinds 10 to 130 must each have a path, apart from 87, 88 and 89, which are passed over. Kind 3
  // lies below the range and must throw.
  for (int kind = 10; kind <= 130; ++kind) {
    if (kind < 87 || kind > 89) EXPECT_FALSE(path(kind).empty());
  }
  EXPECT_ANY_THROW(path(3));
}

TEST_F(ConnectorTest, FeatureRequestsKeepTheirWireForm) {
  Get<TeamApi>().UpdateTeam(lifetime_, {2, "A", {"1_0_0_0", "0_0_0_0"}}, {}, {});
  EXPECT_EQ(Sent(), "Team/UpdateTeam TeamId=2 Name=A Slot1=1_0_0_0 Slot2=0_0_0_0");
  Get<ExchangeApi>().UnitCoinPurchase(lifetime_, {.LineupId = 3}, {}, {});
  EXPECT_EQ(Sent(), R"(Exchange/UnitCoin/Purchase LineupId=3 PurchaseItems={"Items":[]})");
  // The flag true is written as 1, and IsPaid precedes Rank although the call takes the rank
  // first.
  Get<SeasonPassApi>().Receive(lifetime_, 4, true, {}, {});
  EXPECT_EQ(Sent(), "SeasonPass/Receive IsPaid=1 Rank=4");
}

TEST_F(ConnectorTest, TheTutorialBattleIsAnsweredInsideTheCall) {
  int coins = 0;
  Battle(QuestType::IntroTutorial)
      .WinBattle(lifetime_, {}, [&](const auto& answer) { coins = answer.Result->Rewards->ClearCoin; }, {});
  // No Settle() stands before this check, so 100 is seen only if the callback ran inside
  // WinBattle.
  EXPECT_EQ(coins, 100);
  Settle();
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(ConnectorTest, ARollLeavesTheAnnouncedHeroesAlone) {
  server_.Answer("Gacha/Roll", {.body = R"({"NewUnits":[7]})"});
  Get<GachaApi>().Roll(lifetime_, {}, {}, {});
  Settle();
  EXPECT_FALSE(Get<DataStore::LocalData::Notification>().HasNewUnits());
}

TEST_F(ConnectorTest, ATakeOverCheckSucceedsOnlyForTheSameUser) {
  // The comparison of ids is case-sensitive: "AB" is another user than "ab" and takes the third
  // callback, while a null result takes the failure callback.
  for (const auto& [result, expected] :
       {std::pair{R"({"UserId":"ab"})", "ab"}, {R"({"UserId":"AB"})", "other"}, {"null", "failed"}}) {
    std::string outcome;
    server_.Result("TakeOver/Check", result);
    Get<TakeOverApi>().CheckTakeOver(
        lifetime_, "ab", "code", [&](const std::string& id) { outcome = id; }, [&](const std::string&) { outcome = "failed"; },
        [&] { outcome = "other"; });
    Settle();
    EXPECT_EQ(outcome, expected);
  }
}

}  // namespace
}  // namespace Vorlan::Data::Api::Connector

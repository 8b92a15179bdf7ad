/*
 * Exercises the services that a battle uses to report results, read records, count waves, follow
 * the tutorial and start again. They run over the player's stores and the test server, while the
 * quest repository, tutorial system, scene loader and waves are replaced by the doubles below.
 * Tests set the quest kind, the stores or the hand-over first and then ask a service. Where a
 * server answer matters, they step the loop or settle before they check.
 */
#include <gmock/gmock.h>

#include "Data/DataStore/Master/QuestTables.h"
#include "Domain/InGame/UseCase/Flow/QuestReTry.h"
#include "Domain/InGame/UseCase/Spawn/TutorialDeckSetting.h"
#include "Domain/Team/Model/Teams.h"
#include "Installation/Installer/Data/MenuDataInstaller.h"
#include "Installation/Installer/Data/QuestDataInstaller.h"
#include "Installation/Installer/InGame/BattleServicesInstaller.h"
#include "Service/InGame/BattleDataServices.h"
#include "Service/InGame/BattleQuestServices.h"
#include "Support/Battle/BattleSamples.h"
#include "Support/Logs/Failures.h"
#include "Support/Logs/Logs.h"
#include "Support/Server/PlayerFixture.h"

namespace Vorlan::Testing {
namespace {

using Domain::SceneDTO::ToInGameDTO;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::NiceMock;
using ::testing::Return;
using Kind = Domain::Master::Model::QuestType;

// Methods without a set answer return the default of their type, such as 0 or false, so a test
// sets just the values it depends on.
struct MockQuestRepository : Data::InGame::Repository::IQuestRepository {
  MOCK_METHOD(Kind, QuestType, (), (const));
  MOCK_METHOD(int, QuestId, (), (const));
  MOCK_METHOD(int, ChapterId, (), (const));
  MOCK_METHOD(QuestClearType, ClearType, (), (const));
  MOCK_METHOD(int, Life, (), (const));
  MOCK_METHOD(int, LimitTime, (), (const));
  MOCK_METHOD(int, StaminaCost, (), (const));
  MOCK_METHOD(int, QuestContinueSettingId, (), (const));
  MOCK_METHOD(bool, IsContinuePossible, (), (const));
  MOCK_METHOD(int, MovieContinueableCount, (), (const));
  MOCK_METHOD(int, MovieContinuedCount, (), (const));
  MOCK_METHOD(int, DiamondContinueableCount, (), (const));
  MOCK_METHOD(int, DiamondContinuedCount, (), (const));
  MOCK_METHOD(int, DiamondContinueCost, (), (const));
  MOCK_METHOD(bool, CanContinueAd, (), (const));
  MOCK_METHOD(bool, CanContinueDiamond, (), (const));
  MOCK_METHOD(void, Retire, (Callback, Callback));
  MOCK_METHOD(void, Retry, (Callback, Callback));
  MOCK_METHOD(void, ContinueAd, (Callback, Callback));
  MOCK_METHOD(void, ContinueDiamond, (Callback, Callback));
};

struct RunningTutorial final : Domain::Tutorial::System::UseCase::ITutorialSystem {
  void CheckTutorialFlags() override {}
  bool TryStartTutorial() override { return true; }
  void StartAdditionalTutorial() override {}
  bool IsSummaryTutorialFinish() const override { return false; }
  // Reports a running tutorial at all times, so a service that answers otherwise has decided that
  // by itself.
  bool IsRunningTutorial() const override { return true; }
  bool IsRunningAdditionalTutorial() const override { return false; }
  void LeaveLostBattle() override {}
};

struct RecordedLoads final : Domain::SceneDTO::IInGameLoader {
  // Keeps a copy of each hand-over in place of loading a scene, so tests can compare one load with
  // the next.
  void LoadScene(const ToInGameDTO& handOver) override { Loads.push_back(handOver); }
  std::vector<ToInGameDTO> Loads;
};

// Serves both repositories from one plan and reads it on each call. Waves added after the binding
// are therefore seen.
struct PlannedWaves final : Data::InGame::Repository::IEnemyRepository, Data::InGame::Repository::IEnemySpawnOrderRepository {
  std::span<const Enemy> Enemies() const override { return {}; }
  int MaxWave() const override { return Plan.Enemies.MaxWave(); }
  EnemySpawnOrderList GetEnemySpawnOrders(int wave) const override { return Plan.Enemies.Get(wave); }
  FortSpawnOrderList GetFortSpawnOrders(int wave) const override { return Plan.Forts.Get(wave); }
  WavePlan Plan;
};

/// The battle's services over the real server client and stores, for main quest 2-4.
class BattleServicesTest : public PlayerFixture {
 protected:
  BattleServicesTest() {
    auto quest = std::make_shared<Data::DataStore::Master::QuestRowOf<Kind::Main>>();
    quest->ChapterId = 2;
    quest->QuestId = 4;
    handOver_.Quest = quest;
    // The mock names the same quest, 2-4, as the hand-over above, and the two have to stay in
    // step.
    ON_CALL(quest_, ChapterId).WillByDefault(Return(2));
    ON_CALL(quest_, QuestId).WillByDefault(Return(4));

    // Bound as an instance, so a test can change the member first and then have a service that
    // works with the new content.
    container_->BindInstance<ToInGameDTO>(handOver_);
    container_->BindInstance<Data::InGame::Repository::IQuestRepository>(quest_);
    container_->Bind<RunningTutorial, Domain::Tutorial::System::UseCase::ITutorialSystem>();
    container_->Bind<RecordedLoads, Domain::SceneDTO::IInGameLoader>();
    container_
        ->Bind<PlannedWaves, Data::InGame::Repository::IEnemyRepository, Data::InGame::Repository::IEnemySpawnOrderRepository>();
    container_->Bind<Domain::InGame::UseCase::QuestReTry>();
    Installation::Installer::InstallQuestData(*container_);
    Installation::Installer::InstallMenuData(*container_);
    Installation::Installer::InstallBattleServices(*container_);
  }

  // Can be called again in the middle of a test, as the latest answer replaces the one before.
  void Play(Kind kind) { ON_CALL(quest_, QuestType).WillByDefault(Return(kind)); }

  ToInGameDTO handOver_;
  NiceMock<MockQuestRepository> quest_;
};

TEST_F(BattleServicesTest, AWinGoesToTheEndpointOfItsKindWithTheContinuesUsed) {
  ON_CALL(quest_, MovieContinuedCount).WillByDefault(Return(2));
  ON_CALL(quest_, DiamondContinuedCount).WillByDefault(Return(1));
  // The kind passed here chooses the endpoint, though the hand-over holds a main quest. Life 3,
  // time 41 and 17 defeats come back in the battle log.
  Get<IBattleResultConnect>().RequestWinBattle(Kind::Boss, 3, 41, 17, {}, {});
  loop_.StepFrames(2);
  EXPECT_THAT(server_.Requests().at(0).url, HasSubstr("Boss"));
  auto form = LastForm();
  EXPECT_EQ(form["BattleLog"], R"({"Life":3,"RecordTime":41,"EnemyDefeatCount":17})");
  // Joins two strings, so 2 movie continues and 1 diamond continue read as 21 and not as 3.
  EXPECT_EQ(form["MovieContinueCount"] + form["DiamondContinueCount"], "21");
}

TEST_F(BattleServicesTest, TheIntroductoryBattleHasNoServerAndNoTeam) {
  ExpectErrorLog("QuestType is not defined : IntroTutorial");
  handOver_ = ToInGameDTO::AsTutorial();
  // Serves as both callbacks and fails the test if either is called, as a battle unknown to the
  // server can neither succeed nor fail there.
  const auto never = [](const auto&...) { ADD_FAILURE(); };
  Get<IBattleResultConnect>().RequestWinBattle(Kind::IntroTutorial, 1, 1, 1, never, never);
  Get<IBattleResultConnect>().RequestRetryBattle(Kind::IntroTutorial, never, never);
  loop_.StepFrames(2);
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_EQ(Get<IQuest>().TeamId(), 0);
  EXPECT_TRUE(Get<IInGameTutorialState>().IsIntroTutorial());
  EXPECT_TRUE(Get<IInGameTutorialState>().IsRunningTutorial());
}

TEST_F(BattleServicesTest, TheTutorialLeavesQuestFourToThePlayer) {
  const auto& state = Get<IInGameTutorialState>();
  // The tutorial system says that it is running, but for quest 2-4 the service reports the free
  // tutorial instead.
  EXPECT_EQ(std::tuple(state.IsRunningTutorial(), state.IsRunningFreeTutorial(), state.IsIntroTutorial()),
            std::tuple(false, true, false));
}

TEST_F(BattleServicesTest, TheRecordComesFromTheStoresOfTheQuestsKind) {
  Stores(R"({"MainQuests":[{"ChapterId":2,"QuestId":4,"RecordTime":33}],
             "BossQuests":[{"ChapterId":2,"QuestId":4,"RecordTime":0}],
             "EventQuests":[{"EventId":2,"QuestId":4,"RecordTime":20}],
             "EventQuestConditions":[{"EventId":2,"QuestId":4,"Condition2":true}]})");
  const auto& record = Get<IQuestRecord>();
  Play(Kind::Main);
  EXPECT_EQ(record.RecordTime(), 33);
  EXPECT_EQ(record.ClearMissions(), std::nullopt);
  // A stored time of 0 counts as no record, and the 20 stored for the event quest is not given out
  // either. CycleEvent has to stay last, because the mission check after the loop reads the kind
  // it leaves behind.
  for (const Kind kind : {Kind::Boss, Kind::Limited, Kind::IntroTutorial, Kind::CycleEvent}) {
    Play(kind);
    EXPECT_EQ(record.RecordTime(), std::nullopt);
  }
  // The stored row sets just Condition2, which becomes the 1 in the middle. The hand-over's
  // chapter number 2 serves as the event id.
  EXPECT_THAT(record.ClearMissions().value(), ElementsAre(0, 1, 0));
}

TEST_F(BattleServicesTest, OnlyCountableEnemiesCountTowardsAWave) {
  WavePlan& plan = Get<PlannedWaves>().Plan;
  // Of the three orders just this one counts, which gives 3. The limit of -1 adds nothing, and the
  // order for 5 is left out because it depends on another enemy being alive.
  plan.Add(1, {.SpawnLimit = 3});
  plan.Add(1, {.SpawnLimit = -1});
  plan.Add(1, {.SpawnLimit = 5, .Condition = EnemySpawnCondition::SpecifiedEnemyAlive});
  plan.AddFort(1, {});
  EXPECT_EQ(Get<IEnemySpawnOrderCollection>().SpawnCount(1), 3);
  EXPECT_EQ(Get<IFortSpawnOrderCollection>().SpawnCount(1), 1);
}

TEST_F(BattleServicesTest, ANewBattleIsAskedForOnceAndEachHeroKeepsItsEventBonus) {
  // Hero 1 leads the current team, but was second in the battle's deck.
  const auto lastTeam = std::make_shared<Domain::Team::Model::Team>(1, true, "");
  for (const auto& [slot, hero, bonus] : {std::tuple(3, 2, 10), std::tuple(7, 1, 30)}) {
    lastTeam->ReplaceUnit(slot, Get<Domain::Unit::UseCase::IUnitService>().RequestGetUserUnit(hero));
    lastTeam->ReplaceEventBonus(slot, bonus);
  }
  handOver_.OutGameDeck = lastTeam;
  auto& retry = Get<Domain::InGame::UseCase::QuestReTry>();
  const auto& loads = Get<RecordedLoads>().Loads;

  retry.Do(true);
  // Repeating the battle loads at once with the very same team and asks the server for nothing.
  EXPECT_EQ(loads.at(0).OutGameDeck, lastTeam);

  server_.Result("Quest/Main/BattleStart", "{}");
  // The first of these calls sends the request. The next two come before its answer and are
  // dropped, whichever kind they ask for, so there is one request and one more load.
  retry.Do(false);
  retry.Do(false);
  retry.Do(true);
  Settle();
  EXPECT_EQ(server_.Requests().size(), 1);
  ASSERT_EQ(loads.size(), 2);
  EXPECT_EQ(loads[1].Quest, handOver_.Quest);
  EXPECT_NE(loads[1].OutGameDeck, lastTeam);
  // The bonus follows the hero and not the slot: hero 1 had 30 in slot 7 of the last team and
  // still has it at the head of the new deck.
  EXPECT_EQ(loads[1].OutGameDeck->DeckSlots().at(0).DeckUnit->EventBonus(), 30);
}

TEST_F(BattleServicesTest, TheTutorialDeckNamesAHeroThatTheMasterDataLack) {
  AllowErrorLog();
  // The deck refers to this hero by a fixed id, so without a matching row the lookup fails with
  // the id in its message.
  EXPECT_THAT([&] { return Get<ITutorialDeckSettable>().Get(); }, FailsWith("1058003801"));
}

}  // namespace

}  // namespace Vorlan::Testing

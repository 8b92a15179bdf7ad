#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestStart.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Support/MenuDataFixture.h"

namespace Vorlan::Testing {

namespace {

using namespace Data::DataStore::Master;
using namespace Domain::Quest::Model;
using namespace Domain::Menu::QuestMenu::UseCase;
using Domain::BattleResult::Model::BattleResultInfo;
using Domain::Menu::HomeMenu::Model::EventLineup;
using testing::ElementsAre;

constexpr auto Won = R"({"Units":[{"UnitId":1,"BeforeLevel":1,"AfterLevel":2}],"PlayerLevelUp":{},"Laps":2,
    "LimitedQuests":[{"ChapterId":1,"QuestId":1,"RemainingCount":1}],
    "Rewards":{"QuestRewards":[{"ItemType":7,"ItemId":1,"Amount":3},{"ItemType":7,"ItemId":99},{"ItemType":2,"Amount":50},{"ItemType":1,"Amount":5}]}})";

class QuestData : public MenuDataFixture {
 protected:
  QuestData() {
    Rows<UnlockSettings>(
        R"([{"UnlockSettingId":1,"UnlockConditionType":1001},{"UnlockSettingId":2,"UnlockConditionType":2001,"UnlockConditionValue1":9}])");
    Rows<MainQuestChapters>(R"([{"ChapterId":1,"Name":"一章"},{"ChapterId":2,"Name":"二章"},{"ChapterId":3,"Name":"空"}])");
    Rows<MainQuests>(
        R"([{"ChapterId":1,"QuestId":1,"Name":"甲","Cost":5,"IsSkip":1,"AutoQuestLapRankGroupId":1},{"ChapterId":1,"QuestId":2,"Name":"乙","UnlockSettingId":1},
        {"ChapterId":2,"QuestId":1,"UnlockSettingId":1},{"ChapterId":2,"QuestId":2,"UnlockSettingId":2}])");
    Rows<LimitedQuestChapters>(R"([{"ChapterId":1}])");
    // Every quest here has the missions of id 0.
    Rows<QuestConditionSettings>("[{}]");
    Rows<QuestConditions>("[{}]");
    Rows<QuestConditionRewardSettings>("[{}]");
    Rows<QuestConditionRewards>(R"([{"ItemType":1}])");
    server_.Result("Quest/Limited/Lineups", "{}");
  }

  QuestPtr QuestAt(int chapterId, int questId, QuestType kind = QuestType::Main) {
    return Get<Domain::Quest::UseCase::IQuestService>().GetQuest(kind, chapterId, questId);
  }
  QuestGenres Genres(std::vector<EventLineup> events = {}) {
    return Ask(&IQuestService::RequestGetQuestGenres, For<QuestGenres>, events).value();
  }
};

TEST_F(QuestData, ClearingAQuestOpensTheNextEvenInTheNextChapter) {
  EXPECT_TRUE(QuestAt(1, 2)->IsLock());
  EXPECT_THAT(QuestAt(1, 2)->UnlockCondition.Hint(), testing::EndsWith("甲をクリアすると解放されます"));
  EXPECT_FALSE(QuestAt(1, 1)->QuestSkip.CanSkip());

  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1}]})");
  EXPECT_TRUE(QuestAt(1, 1)->QuestSkip.CanSkip());
  EXPECT_FALSE(QuestAt(1, 2)->IsLock());
  EXPECT_TRUE(QuestAt(2, 1)->IsLock());

  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1},{"ChapterId":1,"QuestId":2}]})");
  EXPECT_FALSE(QuestAt(2, 1)->IsLock());
  EXPECT_EQ(QuestAt(2, 2)->UnlockCondition.Hint(), "ユーザーレベル9で解放されます");
  EXPECT_EQ(QuestAt(7, 7), nullptr);
}

TEST_F(QuestData, GenresAreFoundByKindWhenOneIsMissing) {
  Rows<BossQuestChapters>(R"([{"ChapterId":1}])");
  Rows<BossQuests>(
      R"([{"ChapterId":1,"QuestId":1},{"ChapterId":1,"QuestId":2,"UnlockSettingId":1},{"ChapterId":1,"QuestId":3,"UnlockSettingId":1}])");
  const QuestGenres genres = Genres({{.EventId = 4}});

  std::vector<GenreId> ids;
  for (const auto& genre : genres.Datas) ids.push_back(genre.ID);
  EXPECT_THAT(ids, ElementsAre(GenreId::Main, GenreId::Boss, GenreId::CycleEvent, GenreId::ScenarioBook));
  EXPECT_EQ(genres.GetGenre(QuestType::SubSkill), nullptr);
  EXPECT_EQ(genres.GetGenre(QuestType::Main)->QuestChapterTabs[0].QuestChapters.Count(), 2)
      << "a chapter without quests is left out";
  EXPECT_EQ(genres.GetGenre(QuestType::Boss)->QuestChapterTabs[0].QuestChapters.GetItem(0).TotalCount(), 2)
      << "the third boss is still hidden";
  EXPECT_TRUE(genres.GetGenre(QuestType::CycleEvent)->IsEndedEventQuest);
}

TEST_F(QuestData, TheLapRankIsTheFirstBorderBelowTheRecordAndPassesShortenIt) {
  Rows<AutoQuestLapRankGroups>(
      R"([{"Id":1,"AutoQuestLapRankGroupId":1,"Rank":1,"BorderTime":0,"AutoTime":300},{"Id":2,"AutoQuestLapRankGroupId":1,"Rank":2,"BorderTime":60,"AutoTime":600}])");
  Get<Domain::UsefulPass::UseCase::IUsefulPassService>().SetUsefulPassList(
      {{.Effect = {{Domain::UsefulPass::Model::UsefulPassEffectType::ShortenQuestTime, 1500}}}});
  for (const auto [record, rank, shortened] : {std::tuple(60, 1, 255), {61, 2, 510}}) {
    Stores(fmt::format(R"({{"MainQuests":[{{"ChapterId":1,"QuestId":1,"RecordTime":{}}}]}})", record));
    const auto laps = QuestAt(1, 1)->AutoQuestLapRankGroup;
    EXPECT_EQ(laps.Rank, rank);
    EXPECT_EQ(laps.ShortenAutoTime, shortened);
  }
}

TEST_F(QuestData, ASkipSortsItsRewardsAndUsesUpALimitedQuest) {
  server_.Result("Quest/Limited/Lineups",
                 R"({"LimitedQuests":[{"ChapterId":1,"QuestId":1,"ChallengeLimit":3,"RemainingCount":3}]})");
  Genres();
  ExpectErrorLog("itemId = 99 not found");
  server_.Result("Quest/Limited/BattleSkip", Won);
  const auto result =
      Ask(&IQuestService::RequestSkipBattle, For<BattleResultInfo>, Sortie{QuestType::Limited, 1, 1, 1}, 2).value();

  std::vector<int> amounts;
  for (const auto& reward : result.Rewards.QuestRewards.value()) amounts.push_back(reward.Amount);
  EXPECT_THAT(amounts, ElementsAre(5, 50, 3));
  EXPECT_EQ(result.Lap, 2);
  EXPECT_EQ(QuestAt(1, 1, QuestType::Limited)->LimitCount, 1);
}

TEST_F(QuestData, AnUnusableAnswerOrKindFailsTheRequest) {
  ExpectErrorLog("lacks its heroes");
  server_.Result("Quest/Main/BattleSkip", R"({"Units":[]})");
  EXPECT_FALSE(Ask(&IQuestService::RequestSkipBattle, For<BattleResultInfo>, Sortie{QuestType::Main, 1, 1, 1}, 1));

  ExpectErrorLog("Invalid quest type");
  EXPECT_FALSE(Ask(&IQuestService::RequestAutoBattleResult, For<BattleResultInfo>, QuestType{42}));

  ExpectErrorLog("イベントID3");
  server_.Result("Quest/MarathonEvent", "{}");
  EXPECT_FALSE(Ask(&Domain::Menu::CycleEventMenu::UseCase::ICycleEventService::RequestCycleEventData,
                   For<Domain::Menu::CycleEventMenu::Model::CycleEventData>, 3));
}

TEST_F(QuestData, AStartGoesToTheBattleByWayOfTheStoryOnceTheServerAgrees) {
  struct Story : App::Scenario::IAdventureManager {
    [[nodiscard]] bool IsPlaying() const override { return false; }
    void PlayScenarios(App::Scenario::Parameter parameter) override { played.push_back(std::move(parameter)); }
    std::vector<App::Scenario::Parameter> played;
  } story;
  Rows<MainQuestScenarioSettings>(R"([{"ScenarioId":1,"ChapterId":1,"QuestId":1,"ScenarioType":1,"ScenarioKey":"opening"}])");
  Domain::Team::Model::ITeams teams;
  teams.SetTeams(Get<Domain::Team::UseCase::ITeamService>().RequestGetTeams());
  QuestStart start(Get<IQuestService>(), teams, story);

  server_.Result("Quest/Main/BattleStart", "{}");
  start.Do(QuestAt(1, 1));
  Settle();
  EXPECT_EQ(LastForm()["TeamId"], "1");
  ASSERT_EQ(story.played.size(), 1U);
  EXPECT_EQ(story.played[0].ScenarioParameters.Scenes().size(), 1U);

  ExpectErrorLog("WWW Connect Error");
  server_.Refuse("Quest/Main/BattleStart", 500);
  start.Do(QuestAt(1, 1));
  Settle();
  EXPECT_EQ(story.played.size(), 1U);
}

TEST_F(QuestData, AnEventEpisodeOpensByItsRowItsQuestOrTheDate) {
  Rows<EventQuestScenarioSettings>(
      R"([{"ScenarioId":1,"ScenarioGroupId":1,"EventId":4,"QuestId":1,"IsLock":true},{"ScenarioId":2,"ScenarioGroupId":1,"EventId":4,"QuestId":2},
      {"ScenarioId":3,"ScenarioGroupId":1,"EventId":4,"QuestId":2},{"ScenarioId":4,"ScenarioGroupId":1,"EventId":4,"QuestId":3}])");
  Stores(R"({"EventQuests":[{"EventId":4,"QuestId":2}]})");
  server_.Result(
      "Scenario/Lineups",
      R"({"EventQuestScenarioLineups":[{"ScenarioGroupId":1,"UnlockDate":"2999-01-01 00:00:00"},{"ScenarioGroupId":1,"UnlockDate":"2020-01-01 00:00:00"}]})");
  const auto book = Ask(&IScenarioBookService::RequestEventScenarioLineups, For<ScenarioBookChapters>).value();

  std::vector<bool> open;
  for (const auto& chapter : book.Datas) {
    for (const auto& episode : chapter.Episodes.Datas) open.push_back(episode.IsUnlock);
  }
  EXPECT_THAT(open, ElementsAre(true, true, false, true, true, true));
}

}  // namespace

}  // namespace Vorlan::Testing

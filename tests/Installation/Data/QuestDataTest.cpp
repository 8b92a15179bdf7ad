/*
 * Checks how quests are read from master tables and the player's stores, which requests they send,
 * and how the quest menu moves between its pages. A base fixture seeds a small set of main quests,
 * and the tests add rows, replace stored progress and queue server answers before they ask a
 * service and compare what comes back. Quests are looked up again after each change, because their
 * lock and skip state follows the stores. The menu tests extend that fixture with fake pages that
 * write to one shared log, a fake menu system whose streams are fired by hand, and a fake shell
 * that remembers whether the bar and profile show. There the order of log entries is the main
 * result, so the log is cleared just before the step under test.
 */
#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Data/Translation/Quest/Quest.h"
#include "Data/Translation/Quest/QuestStage.h"
#include "Data/Translation/Quest/UnlockSetting.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestMenuTransition.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestStart.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/UsefulPass/UseCase/UsefulPassPorts.h"
#include "Support/Fakes/HeaderStub.h"
#include "Support/Server/MenuDataFixture.h"

namespace Vorlan::Testing {

namespace {

using namespace Data::DataStore::Master;
using namespace Domain::Quest::Model;
using namespace Domain::Menu::QuestMenu::UseCase;
using Domain::BattleResult::Model::BattleResultInfo;
using Domain::Menu::HomeMenu::Model::EventLineup;
using testing::ElementsAre;

// The answer to a skip of two laps. Unit 404 is not in the stores and item 99 has no row, so one
// tests a missing hero and the other a missing reward. The rewards come in the type order 7, 7, 2,
// 1, which differs from the order expected after sorting. RemainingCount 1 is the new count for
// limited quest 1.
constexpr auto Won =
    R"({"Units":[{"UnitId":1,"BeforeLevel":1,"AfterLevel":2},{"UnitId":404,"BeforeLevel":3,"AfterLevel":4}],"PlayerLevelUp":{},"Laps":2,
    "LimitedQuests":[{"ChapterId":1,"QuestId":1,"RemainingCount":1}],
    "Rewards":{"QuestRewards":[{"ItemType":7,"ItemId":1,"Amount":3},{"ItemType":7,"ItemId":99},{"ItemType":2,"Amount":50},{"ItemType":1,"Amount":5}]}})";

// Shared base of the data tests and, through QuestMenu, of the menu tests. A test that needs other
// rows calls Rows again for the same table, as the badge test does to empty the main quests.
class QuestData : public MenuDataFixture {
 protected:
  // Seeds two main chapters that form one chain of four quests, plus a third chapter that has no
  // quests. Changing a lock here shifts the expectations of the clearing, genre and menu tests
  // together.
  QuestData() {
    // Setting 1 carries no value and opens a quest once the one before it is cleared. Setting 2
    // asks for user level 9, taken from UnlockConditionValue1.
    Rows<UnlockSettings>(
        R"([{"UnlockSettingId":1,"UnlockConditionType":1001},{"UnlockSettingId":2,"UnlockConditionType":2001,"UnlockConditionValue1":9}])");
    Rows<MainQuestChapters>(R"([{"ChapterId":1,"Name":"一章"},{"ChapterId":2,"Name":"二章"},{"ChapterId":3,"Name":"空"}])");
    // Quest 1-1 has no unlock setting and is open from the start. 1-2 waits for 1-1, and 2-1 waits
    // for 1-2 across the chapter border. 2-2 waits for the user level instead.
    Rows<MainQuests>(
        R"([{"ChapterId":1,"QuestId":1,"Name":"甲","Cost":5,"IsSkip":1,"AutoQuestLapRankGroupId":1},{"ChapterId":1,"QuestId":2,"Name":"乙","UnlockSettingId":1},
        {"ChapterId":2,"QuestId":1,"UnlockSettingId":1},{"ChapterId":2,"QuestId":2,"UnlockSettingId":2}])");
    // Limited quests get only a chapter row here; the quests themselves arrive with the lineups
    // answer.
    Rows<LimitedQuestChapters>(R"([{"ChapterId":1}])");
    // Every quest here has the missions of id 0.
    Rows<QuestConditionSettings>("[{}]");
    Rows<QuestConditions>("[{}]");
    Rows<QuestConditionRewardSettings>("[{}]");
    Rows<QuestConditionRewards>(R"([{"ItemType":1}])");
    // An empty lineup is the default answer, so that asking for the genres succeeds in tests that
    // are not about limited quests. Those that are set their own answer over it.
    server_.Result("Quest/Limited/Lineups", "{}");
  }

  // Asks the service anew on each call, so a lookup after Stores sees the new progress. The result
  // is null where the quest has no row, as for 7-7. For QuestType::CycleEvent the chapter argument
  // is the event id.
  QuestPtr QuestAt(int chapterId, int questId, QuestType kind = QuestType::Main) {
    return Get<Domain::Quest::UseCase::IQuestService>().GetQuest(kind, chapterId, questId);
  }
  /// Gives a kind one chapter with an open quest 1 and a locked quest 2, named after the kind.
  template <class Chapters, class Quests>
  void AddKind(QuestType kind) {
    // Doubled braces are how fmt writes a literal brace; only the single pair takes the kind's
    // name. For Boss the chapter becomes "Boss章".
    Rows<Chapters>(fmt::format(R"([{{"ChapterId":1,"Name":"{}章"}}])", EnumName(kind)));
    Rows<Quests>(fmt::format(
        R"([{{"ChapterId":1,"QuestId":1,"Name":"{}","Cost":4,"Coin":9,"IsSkip":1}},{{"ChapterId":1,"QuestId":2,"UnlockSettingId":1}}])",
        EnumName(kind)));
  }
  // Asking for the genres also loads the limited lineups, so some tests call this only for that
  // effect and ignore the result. The value is taken unchecked, which makes it fit only for
  // requests expected to succeed.
  QuestGenres Genres(std::vector<EventLineup> events = {}) {
    return Ask(&IQuestService::RequestGetQuestGenres, For<QuestGenres>, events).value();
  }
};

// Walks the chain in three steps: nothing cleared, 1-1 cleared, then 1-1 and 1-2 cleared. After
// the second step 2-1 must still be locked, which shows that the last quest of chapter 1, not its
// first, guards chapter 2.
TEST_F(QuestData, ClearingAQuestOpensTheNextEvenInTheNextChapter) {
  EXPECT_TRUE(QuestAt(1, 2)->IsLock());
  EXPECT_THAT(QuestAt(1, 2)->UnlockCondition.Hint(), testing::EndsWith("甲をクリアすると解放されます"));
  // The row allows a skip with IsSkip 1, but that alone is not enough: the quest must also be
  // cleared, as the next step shows.
  EXPECT_FALSE(QuestAt(1, 1)->QuestSkip.CanSkip());

  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1}]})");
  EXPECT_TRUE(QuestAt(1, 1)->QuestSkip.CanSkip());
  EXPECT_FALSE(QuestAt(1, 2)->IsLock());
  EXPECT_TRUE(QuestAt(2, 1)->IsLock());

  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1},{"ChapterId":1,"QuestId":2}]})");
  EXPECT_FALSE(QuestAt(2, 1)->IsLock());
  // Its hint names the level even though 2-1 before it is open, since setting 2 looks at the
  // player and not at the chain.
  EXPECT_EQ(QuestAt(2, 2)->UnlockCondition.Hint(), "ユーザーレベル9で解放されます");
  EXPECT_EQ(QuestAt(7, 7), nullptr);

  // A kind without quests of its own has none before it: the setting asks for nothing.
  ExpectErrorLog("UnlockSetting: QuestType is not defined : IntroTutorial");
  // Both messages are expected from the one call below. A setting that cannot find a quest before
  // it leaves the quest unlocked instead of shutting it for good.
  ExpectErrorLog("UnlockSetting: QuestId is 1 and ChapterId is 1");
  EXPECT_TRUE(Get<Data::Translation::UnlockSetting>().TranslateUnlockSetting(QuestType::IntroTutorial, 1, 1, 1).IsUnlocked);
}

// Gives six kinds identical ids, 1-1 and 1-2, so that a lookup in the wrong kind's table or store
// would show up as a wrong name or as progress that leaks between kinds.
TEST_F(QuestData, EachKindReadsItsOwnTablesAndStoresAndFightsOnItsOwnPath) {
  AddKind<MainHardQuestChapters, MainHardQuests>(QuestType::MainHard);
  AddKind<BossQuestChapters, BossQuests>(QuestType::Boss);
  AddKind<ClassLevelItemQuestChapters, ClassLevelItemQuests>(QuestType::ClassLevelItem);
  AddKind<SkillLevelItemQuestChapters, SkillLevelItemQuests>(QuestType::SkillLevelItem);
  AddKind<SubSkillQuestChapters, SubSkillQuests>(QuestType::SubSkill);
  AddKind<UnitLevelItemQuestChapters, UnitLevelItemQuests>(QuestType::UnitLevelItem);
  // The name does triple duty: it is the expected quest name, the prefix of the store key, such as
  // "BossQuests", and the middle of the request path, such as "Quest/Boss/BattleStart". The flag
  // tells whether the chapter shows its title, which here only MainHard and Boss do.
  const std::tuple<QuestType, std::string_view, bool> kinds[] = {
      {QuestType::MainHard, "MainHard", true},
      {QuestType::Boss, "Boss", true},
      {QuestType::ClassLevelItem, "ClassLevelItem", false},
      {QuestType::SkillLevelItem, "SkillLevelItem", false},
      {QuestType::SubSkill, "SubSkill", false},
      {QuestType::UnitLevelItem, "UnitLevelItem", false},
  };
  auto& quests = Get<Domain::Quest::UseCase::IQuestService>();
  for (const auto& [kind, name, showsTitle] : kinds) {
    SCOPED_TRACE(name);
    const QuestPtr quest = QuestAt(1, 1, kind);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->QuestType(), kind);
    EXPECT_EQ(quest->Name, name);
    EXPECT_EQ(quest->ChapterName, fmt::format("{}章", name));
    std::vector<int> base;
    for (const auto& reward : quest->BaseRewards) base.push_back(reward.Reward.Amount);
    // With Cost 4 and Coin 9 in the row, the three base rewards are 4, 4 and 9. The order matters
    // as much as the amounts.
    EXPECT_THAT(base, ElementsAre(4, 4, 9)) << "player and hero experience by the cost, then the coins";
    EXPECT_FALSE(quest->QuestSkip.CanSkip());
    EXPECT_TRUE(QuestAt(1, 2, kind)->IsLock());

    const auto chapter = quests.GetQuestChapter(kind, 1);
    EXPECT_EQ(chapter.IsShowChapterTitle, showsTitle);
    EXPECT_EQ(chapter.TotalCount(), 2) << "a locked boss shows once the one before it is open";

    // Clears quest 1 of this kind alone. That makes 1-1 skippable and opens 1-2, while the main
    // quest with the same ids must stay uncleared.
    Stores(fmt::format(R"({{"{}Quests":[{{"ChapterId":1,"QuestId":1}}]}})", name));
    EXPECT_TRUE(quests.IsClearedQuest(kind, 1, 1));
    EXPECT_TRUE(QuestAt(1, 1, kind)->QuestSkip.CanSkip());
    EXPECT_FALSE(QuestAt(1, 2, kind)->IsLock()) << "the quest before it of the same kind is cleared";
    EXPECT_FALSE(quests.IsClearedQuest(QuestType::Main, 1, 1)) << "another kind's progress is its own";

    const std::string start = fmt::format("Quest/{}/BattleStart", name);
    server_.Result(start, "{}");
    // Counts the success callback rather than setting a flag, so a callback that ran twice would
    // fail the check too. It runs during Settle, hence the check only afterwards.
    int started = 0;
    Get<IQuestService>().RequestBattleStart(lifetime_, {kind, 1, 1, 1}, [&] { ++started; }, {});
    Settle();
    EXPECT_EQ(started, 1);
    EXPECT_THAT(server_.Requests().back().url, testing::HasSubstr(start));
    // Hands the stores an empty list for this kind before the next kind takes its turn.
    Stores(fmt::format(R"({{"{}Quests":[]}})", name));
  }
  EXPECT_EQ(QuestAt(1, 9, QuestType::SubSkill), nullptr) << "a quest without its row is absent";
}

// Only Main and Boss have quest rows, so Boss stands second in the list. Callers therefore have to
// find a genre by its kind, since its position shifts with the genres left out.
TEST_F(QuestData, GenresAreFoundByKindWhenOneIsMissing) {
  Rows<BossQuestChapters>(R"([{"ChapterId":1}])");
  // Boss 1 is open and boss 2 is locked but shown, because the one before it is open. Boss 3
  // follows a locked boss and stays hidden, which gives the count of 2 below.
  Rows<BossQuests>(
      R"([{"ChapterId":1,"QuestId":1},{"ChapterId":1,"QuestId":2,"UnlockSettingId":1},{"ChapterId":1,"QuestId":3,"UnlockSettingId":1}])");
  const QuestGenres genres = Genres({{.EventId = 4}});

  std::vector<GenreId> ids;
  for (const auto& genre : genres.Datas) ids.push_back(genre.ID);
  EXPECT_THAT(ids, ElementsAre(GenreId::Main, GenreId::Boss, GenreId::CycleEvent, GenreId::ScenarioBook));
  EXPECT_EQ(genres.GetGenre(QuestType::SubSkill), nullptr);
  // Of the three seeded chapters, 1 and 2 have quests and stay; chapter 3 has none. Chapter 2 is
  // listed although its first quest is still locked.
  EXPECT_EQ(genres.GetGenre(QuestType::Main)->QuestChapterTabs[0].QuestChapters.Count(), 2)
      << "a chapter without quests is left out";
  EXPECT_EQ(genres.GetGenre(QuestType::Boss)->QuestChapterTabs[0].QuestChapters.GetItem(0).TotalCount(), 2)
      << "the third boss is still hidden";
  // The event was passed with nothing but its id, and such an event counts as ended while its
  // genre is still listed.
  EXPECT_TRUE(genres.GetGenre(QuestType::CycleEvent)->IsEndedEventQuest);
}

// Clearing and mission records are separate for event quests. Quest 1 is cleared without a record
// and cannot be skipped; quest 2 has a record but no clear entry, and can.
TEST_F(QuestData, AnEventQuestStandsInItsEventAndSkipsOnlyOnceItsMissionsAreOnRecord) {
  Rows<EventQuests>(
      R"([{"EventId":4,"QuestId":1,"Name":"祭","IsSkip":1,"IsAuto":1},{"EventId":4,"QuestId":2,"Name":"宴","IsSkip":1,"IsAuto":1}])");
  // IsCompleted 2 is a record, which is enough for the skip, but it is not the 1 that the
  // automatic battle asks for.
  Stores(R"({"EventQuests":[{"EventId":4,"QuestId":1}],"EventQuestConditions":[{"EventId":4,"QuestId":2,"IsCompleted":2}]})");

  const QuestPtr cleared = QuestAt(4, 1, QuestType::CycleEvent);
  ASSERT_NE(cleared, nullptr);
  EXPECT_EQ(std::tuple(cleared->ChapterID, cleared->ChapterName, cleared->IsCleared), std::tuple(4, "", true));
  EXPECT_FALSE(cleared->QuestSkip.CanSkip()) << "cleared, but without a mission record";
  const QuestPtr played = QuestAt(4, 2, QuestType::CycleEvent);
  EXPECT_TRUE(played->QuestSkip.CanSkip());
  EXPECT_FALSE(played->IsValidAuto) << "only 1 marks the missions complete";
}

// Follows the badge through one kind at a time. Each kind is marked as seen before the next is
// added, so that a true result can only come from the kind just added.
TEST_F(QuestData, TheQuestBadgeCountsOpenUnseenQuestsOfRunningEventsAndOnlyPlayedLevelQuests) {
  const auto& quests = Get<Data::Translation::Quest>();
  auto& seen = Get<Domain::User::Model::IUserQuests>();
  const std::vector<int> none;
  const std::vector<int> running{4};
  // Takes the seeded main quests away, so that the badge starts from false and the kinds added
  // below decide it.
  Rows<MainQuests>("[]");
  EXPECT_FALSE(quests.AnyNewQuest(none));

  AddKind<UnitLevelItemQuestChapters, UnitLevelItemQuests>(QuestType::UnitLevelItem);
  EXPECT_FALSE(quests.AnyNewQuest(none)) << "a level quest counts only once the player has a record of it";
  Stores(R"({"UnitLevelItemQuests":[{"ChapterId":1,"QuestId":1}]})");
  EXPECT_TRUE(quests.AnyNewQuest(none));
  // Marks 1-1 as seen. Its record also opened 1-2, which stays out of the count because the player
  // has no record of it.
  seen.RegisterUserQuest(QuestType::UnitLevelItem, 1, 1);
  EXPECT_FALSE(quests.AnyNewQuest(none)) << "quest 2 is open now, but never played";

  Rows<EventQuests>(R"([{"EventId":4,"QuestId":1}])");
  EXPECT_FALSE(quests.AnyNewQuest(std::vector{5})) << "another event's quest";
  // The same event row is new or not by the list passed in: with event 5 running it is ignored,
  // with event 4 it counts.
  EXPECT_TRUE(quests.AnyNewQuest(running));
  // The quest id comes before the event id here, the reverse of QuestAt. Swapping them would mark
  // quest 4 of event 1 and leave the badge on.
  seen.RegisterUserQuest(QuestType::CycleEvent, 1, 4);
  EXPECT_FALSE(quests.AnyNewQuest(running));

  // The first element is written as std::pair because the list's element type is deduced from it;
  // the second can then be a plain braced pair.
  for (const auto& [end, isNew] : {std::pair("2000-01-01 00:00:00", false), {"2999-01-01 00:00:00", true}}) {
    server_.Result("Quest/Limited/Lineups",
                   fmt::format(R"({{"LimitedQuests":[{{"ChapterId":1,"QuestId":1,"EndDate":"{}"}}]}})", end));
    // Fetches the lineups again so that the badge sees the new end date. With an end in 2000 the
    // limited quest does not count, with one in 2999 it does.
    Genres();
    EXPECT_EQ(quests.AnyNewQuest(none), isNew) << end;
  }
}

// Bad rows are dropped one by one with a log entry, and neither the other gimmicks nor the quest
// itself are lost. Three faults are planted: an effect without a row, a timed gimmick without a
// cool time, and a setting without a row.
TEST_F(QuestData, AGimmickThatCannotRunIsLeftOutAndTheRestOfTheStageIsBuilt) {
  Rows<QuestGimmickSettings>(R"([{"QuestGimmickSettingId":1,"QuestGimmickGroupId":1,"QuestGimmickVfxGroupId":1}])");
  Rows<QuestGimmickVfxGroups>(
      R"([{"Id":1,"QuestGimmickVfxGroupId":1,"QuestGimmickVfxId":1},{"Id":2,"QuestGimmickVfxGroupId":1,"QuestGimmickVfxId":9}])");
  Rows<QuestGimmickVfxs>(R"([{"QuestGimmickVfxId":1,"QuestGimmickVfxName":"rain"}])");
  Rows<QuestGimmickGroups>(
      R"([{"Id":1,"QuestGimmickGroupId":1,"QuestGimmickId":1},{"Id":2,"QuestGimmickGroupId":1,"QuestGimmickId":2},
      {"Id":3,"QuestGimmickGroupId":1,"QuestGimmickId":3}])");
  // Gimmicks 1 and 2 share ConditionType 1001, but only 1 has a CoolTime, so 2 is dropped. Gimmick
  // 3 has none either and stays, because its type 1002 does not need one.
  Rows<QuestGimmicks>(R"([{"QuestGimmickId":1,"ConditionType":1001,"CoolTime":5000,"Name":"落雷"},
      {"QuestGimmickId":2,"ConditionType":1001,"Name":"止まない雷"},{"QuestGimmickId":3,"ConditionType":1002,"Name":"霧"}])");
  Rows<MainQuests>(
      R"([{"ChapterId":1,"QuestId":1,"Name":"甲","QuestGimmickSettingId":1},{"ChapterId":1,"QuestId":2,"Name":"乙","QuestGimmickSettingId":7}])");
  ExpectErrorLog("QuestGimmickVfxs has no row 9");
  ExpectErrorLog("coolTime が 0");
  ExpectErrorLog("QuestGimmickSettings has no row 7");

  const QuestPtr stormy = QuestAt(1, 1);
  const auto& stage = stormy->GimmickGroup();
  std::vector<std::string> names;
  for (const auto& gimmick : stage.Gimmicks) names.push_back(gimmick.Name);
  EXPECT_THAT(names, ElementsAre("落雷", "霧")) << "a timed gimmick without a cool time would never stop";
  // The group names effects 1 and 9, and 9 has no row, so one is left. The assertion stops the
  // test before an empty list is indexed.
  ASSERT_EQ(stage.GimmickVfxs.size(), 1U);
  EXPECT_EQ(stage.GimmickVfxs[0].Name, "rain");

  const QuestPtr unset = QuestAt(1, 2);
  ASSERT_NE(unset, nullptr);
  // Setting 7 is missing, which gives an empty stage rather than a null quest, so callers can go
  // on using the quest.
  EXPECT_TRUE(unset->GimmickGroup().IsEmpty());
  EXPECT_EQ(unset->Name, "乙");
}

// No row and a row left at its defaults both mean that the quest cannot be continued. A positive
// count of either sort allows it, and a movie count of -1 gives no note at all.
TEST_F(QuestData, TheNotesBeforeAStartTellWhetherTheQuestCanBeContinued) {
  const Data::Translation::QuestInformation informations(Get<Data::DataStore::Master::UnitClasses>());
  const std::tuple<std::optional<QuestContinueSettingRow>, std::vector<std::string>> cases[] = {
      {std::nullopt, {"ノーコンテニュー専用ステージ"}},
      {QuestContinueSettingRow{}, {"ノーコンテニュー専用ステージ"}},
      {QuestContinueSettingRow{.MovieContinueCount = 2}, {"コンティニュー可"}},
      {QuestContinueSettingRow{.DiamondContinueCount = 1}, {"コンティニュー可"}},
      {QuestContinueSettingRow{.MovieContinueCount = -1}, {}},
  };
  for (const auto& [setting, texts] : cases) {
    // A missing row is passed as a null pointer. The -99 only labels that case in a failure
    // message, set apart from the -1 that a real row uses.
    EXPECT_EQ(informations.TranslateInformations(setting ? &*setting : nullptr, {}).Texts, texts)
        << (setting ? setting->MovieContinueCount : -99);
  }
}

// The border must be strictly below the record. A record of 60 does not pass the border of 60 and
// falls to rank 1 with 300; 61 passes it and gets rank 2 with 600.
TEST_F(QuestData, TheLapRankIsTheFirstBorderBelowTheRecordAndPassesShortenIt) {
  Rows<AutoQuestLapRankGroups>(
      R"([{"Id":1,"AutoQuestLapRankGroupId":1,"Rank":1,"BorderTime":0,"AutoTime":300},{"Id":2,"AutoQuestLapRankGroupId":1,"Rank":2,"BorderTime":60,"AutoTime":600}])");
  // The effect of 1500 works out as 15 percent off, so it counts in ten-thousandths: 300 becomes
  // 300 - 45 = 255, and 600 becomes 600 - 90 = 510.
  Get<Domain::UsefulPass::UseCase::IUsefulPassService>().SetUsefulPassList(
      {{.Effect = {{Domain::UsefulPass::Model::UsefulPassEffectType::ShortenQuestTime, 1500}}}});
  for (const auto [record, rank, shortened] : {std::tuple(60, 1, 255), {61, 2, 510}}) {
    Stores(fmt::format(R"({{"MainQuests":[{{"ChapterId":1,"QuestId":1,"RecordTime":{}}}]}})", record));
    const auto laps = QuestAt(1, 1)->AutoQuestLapRankGroup;
    EXPECT_EQ(laps.Rank, rank);
    EXPECT_EQ(laps.ShortenAutoTime, shortened);
  }
}

// Needs the lineup loaded first, because the limited quest exists only through it. The skip's
// answer then changes that same quest's remaining count.
TEST_F(QuestData, ASkipSortsItsRewardsAndUsesUpALimitedQuest) {
  server_.Result("Quest/Limited/Lineups",
                 R"({"LimitedQuests":[{"ChapterId":1,"QuestId":1,"ChallengeLimit":3,"RemainingCount":3}]})");
  Genres();
  ExpectErrorLog("itemId = 99 not found");
  server_.Result("Quest/Limited/BattleSkip", Won);
  // The final 2 is the number of laps to skip, and the answer's Laps carries the same number into
  // result.Lap.
  const auto result =
      Ask(&IQuestService::RequestSkipBattle, For<BattleResultInfo>, Sortie{QuestType::Limited, 1, 1, 1}, 2).value();

  std::vector<int> amounts;
  for (const auto& reward : result.Rewards.QuestRewards.value()) amounts.push_back(reward.Amount);
  // The amounts follow the item types 1, 2, 7. The second reward of type 7 is gone, as item 99 is
  // unknown and only logs its error.
  EXPECT_THAT(amounts, ElementsAre(5, 50, 3));
  EXPECT_EQ(result.Lap, 2);
  ASSERT_EQ(result.Units.size(), 2U) << "a hero that the stores lack keeps its entry";
  EXPECT_EQ(result.Units[1].Unit, nullptr);
  EXPECT_EQ(result.Units[1].AfterLevel, 4);
  // Started at 3 from the lineup and now reads 1, the RemainingCount in the answer, which also
  // equals 3 less the two laps.
  EXPECT_EQ(QuestAt(1, 1, QuestType::Limited)->LimitCount, 1);
}

// Four requests whose answer or argument cannot be used. Each must log its reason and come back
// without a value, so that no caller goes on with a half-filled model.
TEST_F(QuestData, AnUnusableAnswerOrKindFailsTheRequest) {
  ExpectErrorLog("lacks its heroes");
  // An empty hero list fails the whole skip, unlike a single unknown hero, which keeps its entry
  // with a null unit.
  server_.Result("Quest/Main/BattleSkip", R"({"Units":[]})");
  EXPECT_FALSE(Ask(&IQuestService::RequestSkipBattle, For<BattleResultInfo>, Sortie{QuestType::Main, 1, 1, 1}, 1));
  Get<Domain::Api::Model::IAPIErrorAction>().ClearConnectAll();

  ExpectErrorLog("Invalid quest type");
  // 42 stands for a kind outside the known ones. The request has to refuse it itself instead of
  // building a path from it.
  EXPECT_FALSE(Ask(&IQuestService::RequestAutoBattleResult, For<BattleResultInfo>, QuestType{42}));

  ExpectErrorLog("イベントID3");
  server_.Result("Quest/MarathonEvent", "{}");
  EXPECT_FALSE(Ask(&Domain::Menu::CycleEventMenu::UseCase::ICycleEventService::RequestCycleEventData,
                   For<Domain::Menu::CycleEventMenu::Model::CycleEventData>, 3));

  ExpectErrorLog("has no mission list");
  // The answer is well formed but lists nothing for event 3, and that counts as a failure rather
  // than as an event with no missions.
  server_.Result("Mission/Event/List", R"({"EventDailyMissions":[]})");
  EXPECT_FALSE(Ask(&Domain::Menu::CycleEventMenu::UseCase::ICycleEventService::RequestCycleEventMissionData,
                   For<Domain::Menu::CycleEventMenu::Model::EventMissionData>, 3));
}

// Covers one accepted and one refused start with the same quest, so that the story count tells
// them apart: 1 after the first and still 1 after the second.
TEST_F(QuestData, AStartGoesToTheBattleByWayOfTheStoryOnceTheServerAgrees) {
  struct Story : App::Scenario::IAdventureManager {
    [[nodiscard]] bool IsPlaying() const override { return false; }
    // Records the request and does not play anything, so the flow stops at the story and no battle
    // scene is loaded.
    void PlayScenarios(App::Scenario::Parameter parameter) override { played.push_back(std::move(parameter)); }
    std::vector<App::Scenario::Parameter> played;
  } story;
  Rows<MainQuestScenarioSettings>(R"([{"ScenarioId":1,"ChapterId":1,"QuestId":1,"ScenarioType":1,"ScenarioKey":"opening"}])");
  Domain::Team::Model::ITeams teams;
  // The teams have to be filled before the start, as the request sends a team with it; the form
  // check below finds team 1.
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

// The second and third rows share quest 2 and form one episode, so the group has three episodes.
// Two lineups name that group, one dated in 2999 and one in 2020, which makes two chapters and six
// results.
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
  // In the chapter dated 2999, the first episode is open by its row, the second because quest 2 is
  // cleared, and the third waits for the date. In the chapter dated 2020 the date has passed and
  // opens all three.
  EXPECT_THAT(open, ElementsAre(true, true, false, true, true, true));
}

/// The quest menu's pages and shell, which write what they were asked into one log.
struct QuestPages final {
  // Each note becomes the page's name, a space and the action, as in "genres show". The log is
  // held by reference, so it has to outlive the page.
  struct Page {
    Page(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    std::vector<std::string>& log;
    std::string name;
    void Note(const std::string& what) { log.push_back(name + " " + what); }
  };
  struct Genres final : Page, IQuestGenresRenderable {
    using Page::Page;
    void Show(const QuestGenres&) override { Note("show"); }
    void StartAnimation() override { Note("opening"); }
    void Hide() override { Note("hide"); }
  };
  struct Chapters final : Page, IQuestChaptersRenderable {
    using Page::Page;
    // A tab index out of range throws from at() instead of logging a wrong page. The " skip"
    // suffix keeps the flag visible in the expected sequences.
    void Show(const std::vector<QuestChapterTab>& tabs, int tab, bool isSkip) override {
      Note(fmt::format("show {}{}", tabs.at(static_cast<std::size_t>(tab)).TabName, isSkip ? " skip" : ""));
    }
    void Hide() override { Note("hide"); }
  };
  struct List final : Page, IQuestsRenderable {
    using Page::Page;
    void Show(const QuestChapter& chapter, bool isSkip) override {
      Note(fmt::format("show {}{}", chapter.ID, isSkip ? " skip" : ""));
    }
    void Hide() override { Note("hide"); }
  };
  struct Detail final : Page, IQuestDetailRenderable {
    using Page::Page;
    void Show(const QuestPtr& quest) override { Note(fmt::format("show {}", quest->ID)); }
    // Logged apart from Show, because the menu tests check that the detail is prepared before it
    // is opened.
    void Ready(const QuestPtr& quest) override { Note(fmt::format("ready {}", quest->ID)); }
    void Hide() override { Note("hide"); }
  };
  struct Deck final : Page, IDeckSelectRenderable {
    using Page::Page;
    void Show(const QuestPtr&, bool) override { Note("show"); }
    void Ready() override {}
    // Zero frames means that nothing waits on the deck page in these tests. Its Ready is silent,
    // so it does not turn up in the expected logs.
    [[nodiscard]] int FramesToReady() const override { return 0; }
    void Hide() override {}
  };
  // One class stands in for two pages, since a single Show and a single Hide override the
  // functions of both interfaces. The name given at construction tells the two objects apart in
  // the log.
  struct Plain final : Page, Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable, IScenarioBookGenresRenderable {
    using Page::Page;
    void Show() override { Note("show"); }
    void Hide() override {}
  };
  // All three ways of opening log the same "show", so the tests check that the chapter list opened
  // and not by which call.
  struct BookChapters final : Page, IScenarioBookChaptersRenderable {
    using Page::Page;
    void Show(const ScenarioBookChapters&) override { Note("show"); }
    void Open(const ScenarioBookChapters&, bool) override { Note("show"); }
    void SetChapters(const ScenarioBookChapters&) override {}
    void Show() override { Note("show"); }
    void Hide() override {}
  };
  struct Episodes final : Page, IScenarioBookEpisodesRenderable {
    using Page::Page;
    void Show(const ScenarioBookChapter& chapter) override { Note(fmt::format("show {}", chapter.ID)); }
    void Hide() override {}
  };
  struct Shell final : Page, App::TouchSystem::ITouchEnableManager, ITeamUpdate {
    using Page::Page;
    void Disable(std::string_view) override {}
    void Enable(std::string_view) override {}
    void Clear() override {}
    void SetTeams(const Domain::Team::Model::TeamsPtr&) override {}
  };

  // Has to come before the pages, because members are initialised in the order of declaration and
  // each page binds a reference to it.
  std::vector<std::string> log;
  Genres genres{log, "genres"};
  Chapters chapters{log, "chapters"};
  List quests{log, "quests"};
  Detail detail{log, "detail"};
  Deck deck{log, "deck"};
  Plain eventTop{log, "event"};
  Plain bookGenres{log, "book"};
  BookChapters bookChapters{log, "book chapters"};
  Episodes episodes{log, "episodes"};
  Shell shell{log, "shell"};
};

// Lets a test play the menu system step by step. The order and choice of events is what separates
// a finished opening, a link still in progress and a departure.
struct QuestMenus final : App::MenuManager::IMenuSystemObservable {
  // Runs a whole opening at once, without the hidden event. Begin instead sends the change first
  // and leaves Uncover and `changed` to the test.
  void Open() {
    started.OnNext({});
    change.OnNext({});
    changed.OnNext({});
  }
  /// Begins a change from another menu to the quest menu, as the menu system does: the change, then the quest menu's showing.
  /// `Uncover()` tells that the menu before has gone, and `changed` that the quest menu is there.
  void Begin() {
    change.OnNext({});
    started.OnNext({});
  }
  void Uncover() { hidden.OnNext(nullptr); }
  /// Begins a change from the quest menu to another.
  void Leave() {
    // Holds only while the event is sent, so observers must ask IsMatchMenu during OnNext itself
    // to see that the quest menu is not the target.
    isLeaving = true;
    change.OnNext({});
    isLeaving = false;
  }
  bool IsMatchMenu(App::Menu menu, const App::MenuManager::IMenu*) const override {
    return menu == App::Menu::Quest && !isLeaving;
  }
  Stream<App::MenuManager::MenuParameter> OnMenuParameterShowStarted() const override { return started; }
  // An empty stream never sends anything, so a transition that came to depend on this event or the
  // next would do nothing in these tests.
  Stream<App::MenuManager::IMenu*> OnMenuShowStarted() const override { return {}; }
  Stream<App::MenuManager::IMenu*> OnMenuShowCompleted() const override { return {}; }
  Stream<App::MenuManager::IMenu*> OnMenuHideCompleted() const override { return hidden; }
  Stream<App::MenuManager::TransitionMenu> OnMenuChangeStart() const override { return change; }
  Stream<App::MenuManager::TransitionMenu> OnMenuChanged() const override { return changed; }

  Subject<App::MenuManager::MenuParameter> started;
  Subject<App::MenuManager::TransitionMenu> change;
  Subject<App::MenuManager::TransitionMenu> changed;
  Subject<App::MenuManager::IMenu*> hidden;
  bool isLeaving = false;
};

// Serves as both the header and the bar in the transition's arguments. Only visibility is kept;
// buttons, badges and locks are ignored.
struct HomeShell final : HeaderStub, Domain::Home::UseCase::IGlobalMenuRender {
  void VisibleProfile(bool visible) override { isProfileShown = visible; }
  // Counts as shown whatever the argument, since the tests ask only whether the bar is there.
  void Render(bool) override { isBarShown = true; }
  void Hide() override { isBarShown = false; }
  void SetQuestButtonEventView(const std::string&) override {}
  void SetBadgeNotification(Domain::Home::Model::GlobalButtonType, bool, int) override {}
  void SetMenuLock(Domain::Home::Model::GlobalButtonType, bool) override {}

  bool isProfileShown = true;
  bool isBarShown = true;
};

class QuestMenu : public QuestData {
 protected:
  /// Opens the quest menu as the home scene does after a battle that handed `place` over, and tells what the pages were asked
  /// once the genres had come.
  std::vector<std::string> ReturnTo(Domain::SceneDTO::ToHomeDTO place) {
    // Must be set before the menu opens. The transition shares this object with the test and
    // resets it once it has read the place, which is why the tests can check it afterwards.
    handOver_ = place;
    pages_.log.clear();
    menus_.Open();
    Settle();
    const auto genres = std::ranges::find(pages_.log, "genres show");
    EXPECT_NE(genres, pages_.log.end()) << "the genres come first";
    // Cuts off everything up to and including "genres show". If that entry is missing, the step is
    // 0 and the result is empty, so the iterator never moves past the end of the log.
    return {std::next(genres, genres == pages_.log.end() ? 0 : 1), pages_.log.end()};
  }

  /// Once the pages logged so far are cleared and another menu has begun to come: no page of the quest menu opens behind it, its
  /// bar and the header's profile stay, and the next opening lands on the genres with what is left of the hand-over.
  void ExpectNothingOpensBehindTheNextMenu() {
    Settle();
    EXPECT_THAT(pages_.log, testing::IsEmpty()) << "no page of the menu left opens behind the next";
    EXPECT_TRUE(shell_.isBarShown);
    EXPECT_TRUE(shell_.isProfileShown);
    // Opens once more with whatever the transition left in the hand-over. Had the place survived,
    // the log would show its chapter pages instead of the genres' opening.
    EXPECT_THAT(ReturnTo(handOver_), testing::ElementsAre("genres opening"));
  }

  // The transition is built from these members, so they are declared above it. They are then
  // initialised before it and destroyed after it.
  QuestPages pages_;
  QuestMenus menus_;
  HomeShell shell_;
  Domain::SceneDTO::ToHomeDTO handOver_;
  Domain::Menu::CycleEventMenu::Model::CycleEvent event_;
  Domain::Team::Model::ITeams teams_;
  Domain::Unit::Model::UnitSort unitSort_;
  Domain::Team::Model::TeamAutoEdit teamAutoEdit_;
  Domain::Team::Model::GadgetSort gadgetSort_;
  Domain::Team::Model::GadgetAutoEdit gadgetAutoEdit_;
  QuestMenuTransition transition_{
      {pages_.genres, pages_.chapters, pages_.quests, pages_.detail, pages_.deck, pages_.eventTop, pages_.bookGenres,
       pages_.bookChapters, pages_.episodes},
      {Get<IQuestService>(), Get<IScenarioBookService>(), Get<Domain::Menu::CycleEventMenu::UseCase::ICycleEventService>(),
       Get<Domain::Home::UseCase::IHomeService>()},
      {menus_, pages_.shell, shell_, shell_},
      {Get<Domain::Team::UseCase::ITeamService>(), Get<Domain::Unit::UseCase::IUnitService>(),
       Get<Domain::Gadget::UseCase::IGadgetService>(), teams_, pages_.shell, unitSort_, teamAutoEdit_, gadgetSort_,
       gadgetAutoEdit_},
      handOver_,
      event_,
      loop_};
};

TEST_F(QuestMenu, AReturnFromABattleReopensTheQuestWhereThePlayerLeftIt) {
  // Clears 1-1 so that 1-2, the place to return to, is open. Without it the return would stop at
  // the quest list.
  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1}]})");
  EXPECT_THAT(ReturnTo({QuestType::Main, 1, 2}),
              ElementsAre("genres hide", "chapters show メイン・ノーマル skip", "chapters hide", "quests show 1 skip",
                          "detail show 2", "quests hide"));
  // Searches the whole log, because ReturnTo cuts off what came before the genres. A missing
  // "detail ready 2" would yield the end of the log and fail the comparison too.
  EXPECT_LT(std::ranges::find(pages_.log, "detail ready 2"), std::ranges::find(pages_.log, "genres show"))
      << "the detail is readied before the frame that shows it";
  EXPECT_EQ(handOver_, Domain::SceneDTO::ToHomeDTO{}) << "read once";
  EXPECT_FALSE(shell_.isBarShown);
  EXPECT_FALSE(shell_.isProfileShown);
  EXPECT_THAT(ReturnTo({}), ElementsAre("genres opening"));
}

TEST_F(QuestMenu, AMenuLeftInTheFrameBeforeTheReturnedDetailNeitherOpensItNorKeepsThePlace) {
  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1}]})");
  handOver_ = {QuestType::Main, 1, 2};
  menus_.Open();
  // Steps one frame at a time to stop exactly between the detail being readied and the genres
  // being shown, which Settle would run past. Ten frames is the limit, and the two assertions
  // below confirm that the gap was hit.
  for (int frame = 0; frame < 10 && std::ranges::find(pages_.log, "detail ready 2") == pages_.log.end(); ++frame) {
    loop_.Step();
  }
  ASSERT_THAT(pages_.log, testing::Contains("detail ready 2"));
  ASSERT_THAT(pages_.log, testing::Not(testing::Contains("genres show")));

  pages_.log.clear();
  menus_.Leave();
  ExpectNothingOpensBehindTheNextMenu();
}

/// A link to a quest from a notice: the detail is readied while the menu before leaves and opens as that has gone, in the quest
/// menu still hidden, so that the quest menu never shows empty before it.
TEST_F(QuestMenu, ALinkToAQuestReadiesItsDetailWhileTheMenuBeforeLeavesAndOpensItAsThatHasGone) {
  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1}]})");
  handOver_ = {QuestType::Main, 1, 2};
  pages_.log.clear();
  menus_.Begin();
  Settle();
  EXPECT_THAT(pages_.log, testing::Contains("detail ready 2"));
  EXPECT_THAT(pages_.log, testing::Not(testing::Contains("genres show"))) << "nothing opens while the menu before shows";
  EXPECT_TRUE(shell_.isBarShown);

  pages_.log.clear();
  // No Settle follows, so the pages have to open within the event itself. A frame of delay would
  // leave the log empty here.
  menus_.Uncover();
  EXPECT_THAT(pages_.log, ElementsAre("genres show", "genres hide", "chapters show メイン・ノーマル skip", "chapters hide",
                                      "quests show 1 skip", "detail show 2", "quests hide"));
  EXPECT_FALSE(shell_.isBarShown);
  pages_.log.clear();
  shell_.isBarShown = shell_.isProfileShown = true;  // As the home scene's bar and header come back with the menu's arrival.
  menus_.changed.OnNext({});
  Settle();
  EXPECT_THAT(pages_.log, testing::IsEmpty()) << "the quest menu's arrival neither hides the detail nor asks again";
  EXPECT_FALSE(shell_.isBarShown);
  EXPECT_FALSE(shell_.isProfileShown);
}

/// A change to another menu that begins before the genres come drops the route that they bring: no page of the quest menu opens
/// behind the next one, and the place is not kept for a later opening.
TEST_F(QuestMenu, ALinkToAQuestLeftBeforeItsGenresComeOpensNothingBehindTheNextMenu) {
  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1}]})");
  handOver_ = {QuestType::Main, 1, 2};
  menus_.Begin();
  // Comes with no Settle in between, so the genres are still on their way when the menu is left.
  // Their arrival happens inside the check below.
  menus_.Leave();
  pages_.log.clear();
  ExpectNothingOpensBehindTheNextMenu();
}

/// Where the genres come only once the quest menu is there, they open at once, as when asked then.
TEST_F(QuestMenu, ALinkToAQuestWhoseGenresComeLateOpensTheDetailWhenTheyCome) {
  Stores(R"({"MainQuests":[{"ChapterId":1,"QuestId":1}]})");
  handOver_ = {QuestType::Main, 1, 2};
  menus_.Begin();
  menus_.Uncover();
  menus_.changed.OnNext({});
  // Cleared before the first Settle, so a detail shown after this can only come from the genres
  // arriving late.
  pages_.log.clear();
  Settle();
  EXPECT_THAT(pages_.log, testing::Contains("detail show 2"));
  EXPECT_FALSE(shell_.isBarShown);
}

// Nothing is stored as cleared, so 1-1 is the only open main quest. The menu goes as deep as the
// place allows and stops there; it goes back to the genres only where the kind itself is missing.
TEST_F(QuestMenu, AReturnToALockedOrMissingPlaceStopsAtTheListAboveIt) {
  EXPECT_THAT((ReturnTo({QuestType::Main, 1, 2})),
              ElementsAre("genres hide", "chapters show メイン・ノーマル skip", "chapters hide", "quests show 1 skip"))
      << "quest 2 is locked";
  EXPECT_THAT((ReturnTo({QuestType::Main, 2, 1})), ElementsAre("genres hide", "chapters show メイン・ノーマル"))
      << "chapter 2 is locked";
  EXPECT_THAT((ReturnTo({QuestType::Main, 3, 1})), ElementsAre("genres hide", "chapters show メイン・ノーマル"))
      << "chapter 3 has no quests";
  EXPECT_THAT((ReturnTo({QuestType::SubSkill, 1, 1})), ElementsAre("genres opening")) << "the genres lack the kind";
}

/// The bar and the profile go as the event is asked for, and come back when it fails, as the genres have no way out of their own.
TEST_F(QuestMenu, AReturnToAnEventHidesTheBarAsItAsks) {
  // For an event the second value is the event id, here 4, and not a chapter.
  handOver_ = {QuestType::CycleEvent, 4, 1};
  menus_.Open();
  Settle();
  EXPECT_FALSE(shell_.isBarShown);
  EXPECT_FALSE(shell_.isProfileShown);
  EXPECT_EQ(handOver_, Domain::SceneDTO::ToHomeDTO{}) << "reset without waiting for the event";
}

// The empty answer makes the event fail, and the error names event 4. The menu must then end on
// the genres with the bar and profile back, or the player would be left without a way out.
TEST_F(QuestMenu, AFailedEventGivesTheBarAndTheProfileBack) {
  ExpectErrorLog("イベントID4");
  server_.Result("Quest/MarathonEvent", "{}");
  EXPECT_THAT(ReturnTo({QuestType::CycleEvent, 4, 1}), ElementsAre("genres opening"));
  EXPECT_TRUE(shell_.isBarShown);
  EXPECT_TRUE(shell_.isProfileShown);
}

/// Back from an episode replayed from the book, the book opens on that episode's chapter, or on its chapter list where the
/// chapter is gone; without the book the genres stay.
TEST_F(QuestMenu, AReplayedEpisodeReturnsToItsChapterOrElseTheChapterList) {
  // Both rows belong to scenario group 1, which becomes chapter 1 of the book. No chapter 9
  // exists, so that number tests the fallback to the list.
  Rows<EventQuestScenarioSettings>(
      R"([{"ScenarioId":1,"ScenarioGroupId":1,"EventId":4,"QuestId":1},{"ScenarioId":2,"ScenarioGroupId":1,"EventId":4,"QuestId":2}])");
  server_.Result("Scenario/Lineups",
                 R"({"EventQuestScenarioLineups":[{"ScenarioGroupId":1,"UnlockDate":"2020-01-01 00:00:00"}]})");
  // IsScenarioBook sends the return to the book although the kind is CycleEvent. The quest id of
  // -1 names no quest, and the chapter number is the book's chapter, not an event id.
  const auto replayed = [](int chapter) {
    return Domain::SceneDTO::ToHomeDTO{
        .QuestType = QuestType::CycleEvent, .ChapterID = chapter, .QuestID = -1, .IsScenarioBook = true};
  };
  EXPECT_THAT(ReturnTo(replayed(1)), ElementsAre("genres hide", "episodes show 1"));
  EXPECT_FALSE(shell_.isProfileShown);
  EXPECT_THAT(ReturnTo(replayed(9)), ElementsAre("genres hide", "book chapters show"));

  ExpectErrorLog("WWW Connect Error");
  // Refused only now, after two returns that needed the lineups, so that the last return finds the
  // book unavailable and stays on the genres.
  server_.Refuse("Scenario/Lineups", 500);
  EXPECT_THAT(ReturnTo(replayed(1)), ElementsAre("genres opening"));
}

}  // namespace

}  // namespace Vorlan::Testing

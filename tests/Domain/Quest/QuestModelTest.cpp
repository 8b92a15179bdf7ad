/*
 * Checks the quest model's rules on hand-built values, with no server or stored data involved.
 * Most tests start from MakeQuest, copy or share the quest it returns, set the one field under
 * test and read back a derived value such as the level, the time text or the lock state. Where
 * quests depend on the player, the test changes the player's attributes, tickets or clock
 * afterwards and expects the answer to follow.
 */
#include <gmock/gmock.h>

#include "Domain/Quest/Model/QuestTree.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Support/Fakes/FixedGameTime.h"

namespace Vorlan::Domain::Quest::Model {
namespace {

/// A quest that nothing locks, which skips are not allowed for.
QuestPtr MakeQuest(int id, bool isLocked = false) {
  // QuestSkip follows later changes to the tickets it was given, so it refers to them rather than
  // keeping a count. They are static because the returned quest outlives this call.
  static const User::Model::QuestSkipTicket NoTickets;
  return std::make_shared<Quest>(Quest{.ID = id, .QuestSkip = {false, false, 0, NoTickets}, .UnlockCondition = {!isLocked}});
}

TEST(Quest, TheRecommendedPowerSetsTheLevelAndTheRecordIsShownInMinutes) {
  const std::pair<int, QuestLevel> levels[] = {
      {-5, QuestLevel::Easy},        {19999, QuestLevel::Easy},     {20000, QuestLevel::Normal},   {59999, QuestLevel::Hard},
      {60000, QuestLevel::VeryHard}, {99999, QuestLevel::VeryHard}, {100000, QuestLevel::Ultimate}};
  for (const auto& [power, level] : levels) {
    Quest quest = *MakeQuest(1);
    quest.RecommendPower = power;
    EXPECT_EQ(quest.Level(), level) << power;
  }
  // Zero stands for no record yet. Minutes are not carried into hours: 6000 seconds is 100
  // minutes, shown as 100:00.
  const std::pair<int, std::string_view> times[] = {{0, "--:--"}, {59, "00:59"}, {75, "01:15"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : times) {
    Quest quest = *MakeQuest(1);
    quest.BestTimeSecond = seconds;
    EXPECT_EQ(quest.BestTimeSecondText(), text);
  }
}

TEST(Quest, ThePlayerCanStartWithTheStaminaThatHasComeBackSinceTheLastAnswer) {
  Testing::FixedGameTime clock;
  User::Model::UserAttribute player(clock);
  player.StaminaMax.SetValue(50);
  player.Stamina.SetValue(3);
  player.LastHealTime.SetValue(clock.now);
  Quest quest = *MakeQuest(1);
  quest.Cost = 5;
  // The quest keeps a plain pointer, so the player must outlive it; the clock is in turn declared
  // before the player.
  quest.UserAttribute = &player;
  EXPECT_FALSE(quest.CanStartQuest());
  clock.now = clock.now.AddMinutes(6);  // Three minutes a point.
  EXPECT_TRUE(quest.CanStartQuest());
  EXPECT_TRUE(quest.IsEnoughCost());
  EXPECT_EQ(player.Stamina.Value(), 3) << "only the server changes the stored stamina";
}

TEST(QuestSkip, AllowsNoMoreLapsThanTheTicketsAndOnlyOnceTheConditionIsMet) {
  User::Model::QuestSkipTicket tickets;
  const QuestSkip skip(true, true, 30, tickets);
  // The last amount does not fit an int and its low 32 bits are zero, so narrowing before the cap
  // of 30 is applied would give 0 laps.
  const std::pair<std::uint64_t, int> limits[] = {{0, 0}, {5, 5}, {30, 30}, {31, 30}, {std::uint64_t{1} << 40, 30}};
  for (const auto& [amount, limit] : limits) {
    tickets.Amount.SetValue(amount);
    EXPECT_EQ(skip.LimitCount(), limit) << amount;
  }
  EXPECT_TRUE(skip.CanSkip());
  EXPECT_FALSE(QuestSkip(true, false, 30, tickets).CanSkip()) << "the quest is not cleared yet";
  EXPECT_FALSE(QuestSkip(false, true, 30, tickets).CanSkip());
}

TEST(QuestChapter, IsLockedUntilAQuestOpensAndNotifiesUntilTheOpenOnesAreSeen) {
  const QuestChapter empty{.ID = 1};
  EXPECT_TRUE(empty.IsLock());

  QuestChapter chapter{.ID = 2, .Quests = {{MakeQuest(1, true), MakeQuest(2, true)}}};
  EXPECT_TRUE(chapter.IsLock());
  EXPECT_FALSE(chapter.IsNew());
  EXPECT_FALSE(chapter.IsNotification());
  EXPECT_EQ(chapter.Quests.LockQuest(), chapter.Quests.GetItem(0));

  chapter.Quests.Datas[0] = MakeQuest(1);
  // Copying a chapter copies its list of shared pointers, so marking a quest as seen through the
  // original also shows in this copy.
  const QuestChapters chapters{{chapter}};
  EXPECT_FALSE(chapter.IsLock());
  EXPECT_TRUE(chapter.IsNew());
  EXPECT_TRUE(chapters.AnyNewQuest());
  chapter.Quests.GetItem(0)->UpdateRegisteredUserQuests();
  EXPECT_FALSE(chapters.AnyNewQuest()) << "the copy shares its quests";
  EXPECT_EQ(chapters.GetQuestChapter(3), nullptr);
}

TEST(QuestGenres, FindTheGenreOfAKindByItsIdEvenWhenAnotherIsMissing) {
  // The material genre is left out, so looking genres up by position instead of by id would return
  // a wrong neighbour.
  const QuestGenres genres{{
      {.ID = GenreId::Main, .QuestChapterTabs = {{.TabName = "メイン・ノーマル"}, {.TabName = "メイン・ハード"}}},
      {.ID = GenreId::Boss, .QuestChapterTabs = {{.TabName = "ボス"}}},
      {.ID = GenreId::ScenarioBook},
  }};
  EXPECT_EQ(genres.GetGenre(QuestType::MainHard), &genres.GetItem(0));
  EXPECT_EQ(genres.GetGenre(QuestType::Boss), &genres.GetItem(1));
  EXPECT_EQ(genres.GetGenre(QuestType::Limited), nullptr) << "no material genre";
  EXPECT_EQ(genres.GetGenre(QuestType::CycleEvent), nullptr);
  EXPECT_EQ(genres.GetItem(0).GetQuestChapterTab(QuestType::MainHard), &genres.GetItem(0).QuestChapterTabs[1]);
  EXPECT_EQ(genres.GetItem(0).GetQuestChapterTab(QuestType::IntroTutorial), nullptr);
}

TEST(UnlockCondition, TellsALockedQuestsPlayerWhatOpensIt) {
  const UnlockCondition level{false, UnlockConditionType::PlayerLevel, 15, ""};
  EXPECT_EQ(level.Hint(), "ユーザーレベル15で解放されます");
  const UnlockCondition clear{false, UnlockConditionType::ClearMainQuest, 0, "メイン・ノーマル 一章 甲"};
  EXPECT_EQ(clear.Hint(), "メイン・ノーマル 一章 甲をクリアすると解放されます");
  // The three parts are joined by single spaces. With the first two empty, both spaces still stand
  // before the last.
  EXPECT_EQ(GetQuestFullName(QuestType::IntroTutorial, "", "甲"), "  甲") << "a missing part leaves its place";
}

}  // namespace
}  // namespace Vorlan::Domain::Quest::Model

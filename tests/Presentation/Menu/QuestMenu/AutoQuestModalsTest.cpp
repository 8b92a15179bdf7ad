/*
 * Opens the auto-quest, skip, cancel and lap-rank modals from their real prefabs and compares the
 * texts, visibility and enabled buttons with values worked out by hand. The fixture holds the
 * player's stamina, boost, tickets and a fixed clock, which a test sets before it opens a modal.
 * MakeQuest turns a small QuestShape into a quest, the Open helpers build the prefab and hand it
 * that state, and Part, Text, Visible, Tappable and Press work on whatever was opened last. Time
 * moves in two ways: Step runs the screen, while assigning to the clock jumps the game time that
 * countdowns read.
 */
#include <gtest/gtest.h>

#include "Data/DataStore/Master/QuestRows.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/Menu/QuestMenu/View/AutoQuestModals.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::QuestMenu::View {
namespace {

using Domain::Master::Model::QuestType;
using Domain::Quest::Model::QuestPtr;
using namespace Domain::Menu::QuestMenu::Model;

// When two warnings apply, the modals join them with a line break, the boost line before the limit
// line. The boost has its own wording for auto battles and for skips, while the limit line is
// shared.
const std::string BoostLine = "※ユニットEXPブースト効果発動中のためオートバトル回数制限中";
const std::string SkipBoostLine = "※ユニットEXPブースト効果発動中のためスキップ回数制限中";
const std::string LimitLine = "※挑戦回数制限ありクエスト";

/// A quest of a kind, with a cost in its master record that differs from its own.
struct QuestShape {
  QuestType kind = QuestType::Main;
  int masterCost = 10;
  // limitCount is what may still be played and caps the laps directly; with limitCountMax at 0 the
  // quest has no counter of its own.
  int limitCount = 0, limitCountMax = 0;
  /// Seconds of a lap, and whether a pass shortens it to `shortenTime`.
  int autoTime = 600;
  bool isShorten = false;
  int shortenTime = 0;
  /// Seconds until the quest closes; none for a quest that never closes.
  std::optional<int> endsIn;
};

// The row type depends on the kind at compile time, so a kind chosen at run time needs one
// instantiation for each branch. Returning the common interface gives both branches the same type.
template <QuestType Kind>
std::shared_ptr<Domain::Master::Model::IQuest> RowOf(int cost) {
  auto row = std::make_shared<Data::DataStore::Master::QuestRowOf<Kind>>();
  row->Cost = cost;
  return row;
}

class QuestModals : public Testing::UiTest {
 protected:
  QuestModals() { attribute_.StaminaMax.SetValue(200); }

  // The quest's own cost is fixed at 1 while the master row carries masterCost, so the stamina
  // expected after a lap tells which of the two a modal reads.
  QuestPtr MakeQuest(const QuestShape& shape) {
    auto quest =
        std::make_shared<Domain::Quest::Model::Quest>(Domain::Quest::Model::Quest{.ID = 3,
                                                                                  .ChapterID = 1,
                                                                                  .Cost = 1,
                                                                                  .Name = "霧の防衛線",
                                                                                  .ChapterName = "黄昏の街",
                                                                                  .LimitCount = shape.limitCount,
                                                                                  .LimitCountMax = shape.limitCountMax,
                                                                                  .QuestSkip = {true, true, 30, tickets_}});
    // Only the sub-skill kind is told apart; any other kind gets a main quest row.
    quest->Battle.Quest = shape.kind == QuestType::SubSkill ? RowOf<QuestType::SubSkill>(shape.masterCost)
                                                            : RowOf<QuestType::Main>(shape.masterCost);
    // A negative value puts the close in the past, which makes a quest that is closed already.
    if (shape.endsIn) quest->EndDateTime = time_.now.AddSeconds(*shape.endsIn);
    auto& group = quest->AutoQuestLapRankGroup;
    // The rank whose mark the lap-rank modal shows as MarkB.
    group.Rank = 2;
    group.AutoTime = shape.autoTime;
    group.IsShorten = shape.isShorten;
    group.ShortenAutoTime = shape.shortenTime;
    return quest;
  }

  /// In place of whatever the last case showed.
  void Open(std::string_view markup) {
    // The previous canvas is destroyed, so a modal or part obtained from an earlier Open must not
    // be used after this point.
    if (shown_) shown_->Destroy();
    Step();
    shown_ = &Build(fmt::format("<Canvas>{}</Canvas>", markup));
    Step();
  }

  /// The cancel modal of `run`, for a quest of stamina cost 10.
  ModalAutoQuestCancel& OpenCancel(Domain::User::Model::AutoQuestBattle& run) {
    auto quest = MakeQuest({});
    // Matches the default cost of the master row, so each lap is worth 10 stamina whichever cost
    // is read. Unlike the other two helpers, this one does not step after Initialize; the caller
    // has to do so before reading texts.
    quest->Cost = 10;
    Open(R"(<Include src="Prefabs/App/Modal/Quest/ModalAutoQuestCancel"/>)");
    auto& modal = *shown_->GetComponentInChildren<ModalAutoQuestCancel>();
    modal.Construct(run, attribute_, time_);
    modal.Initialize(std::make_shared<AutoQuestCancelParameters>(quest, nullptr));
    return modal;
  }

  void Boost(int left) { expBoost_.BoostCount.SetValue(left); }

  /// The stored stamina and what has come back since: each point takes three minutes.
  void Stamina(int stored, int regained = 0) {
    attribute_.Stamina.SetValue(stored);
    // For example, 20 regained points put the last heal 3600 seconds back, and 0 puts it at the
    // present moment.
    attribute_.LastHealTime.SetValue(time_.now.AddSeconds(-180 * regained));
  }

  ModalAutoQuestSetting& OpenSetting(const QuestPtr& quest) {
    Open(R"(<Include src="Prefabs/App/Modal/Quest/ModalAutoQuestSetting"/>)");
    auto& modal = *shown_->GetComponentInChildren<ModalAutoQuestSetting>(Engine::Inactive::Include);
    modal.Construct(attribute_, expBoost_, time_, sounds_);
    // Kept in the fixture because the modal is given this same object, which lets a test change
    // the parameters after the modal is open.
    setting_ = std::make_shared<AutoQuestSettingParameters>(quest);
    modal.Initialize(setting_);
    Step(60);
    return modal;
  }

  ModalQuestSkip& OpenSkip(const QuestPtr& quest) {
    Open(R"(<Include src="Prefabs/App/Modal/Quest/ModalQuestSkip"/>)");
    auto& modal = *shown_->GetComponentInChildren<ModalQuestSkip>(Engine::Inactive::Include);
    modal.Construct(tickets_, expBoost_, time_);
    modal.Initialize(std::make_shared<QuestSkipParameters>(quest, nullptr));
    Step(60);
    return modal;
  }

  // The search includes inactive objects, so Visible can answer false for a hidden part. A name
  // that does not exist is an error and not a hidden part.
  Engine::SceneObject& Part(std::string_view name) const {
    return *Engine::Handle(
        shown_->FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include));
  }
  std::string Text(std::string_view name) const { return Part(name).Require<Engine::Label>().Text(); }
  bool Visible(std::string_view name) const { return Part(name).ActiveInHierarchy(); }
  bool Tappable(std::string_view name) const { return Part(name).Require<Engine::Button>().Interactable(); }
  // Goes through the robot like a player's touch, then steps so that the labels have caught up
  // when they are read.
  void Press(std::string_view name) {
    robot_.Tap(name);
    Step(10);
  }

  Testing::FixedGameTime time_;
  Domain::User::Model::UserAttribute attribute_{time_};
  Domain::User::Model::ExpBoost expBoost_;
  Domain::User::Model::QuestSkipTicket tickets_;
  Testing::RecordedSounds sounds_;
  std::shared_ptr<AutoQuestSettingParameters> setting_;
  Engine::SceneObject* shown_ = nullptr;
};

// The lowest bound wins. The modal opens at one lap if one is possible, but the min button goes
// down to 0, where the start button is off.
TEST_F(QuestModals, TheLapCountIsClampedByStaminaBoostLimitsTwelveHoursAndTheClose) {
  struct Case {
    const char* name;
    QuestShape quest;
    int stamina, regained, boost;
    // Tapped in this order once the modal is open; an empty list checks the opening state.
    std::vector<std::string_view> presses;
    // An empty total means that the case does not check the time.
    std::string count, after, total;
    bool canStart;
  };
  // Stamina 25 at cost 10 pays for 2 laps and leaves 5, and 5 stored plus 20 regained gives the
  // same. Twelve hours are 43200 seconds: 72 laps of 600, or 61 of 700, which take 42700 seconds,
  // or 11:51:40. A close in 3900 seconds leaves room for 6 laps of 600. A sub-skill quest stops at
  // 5 laps, and a limit of 2 beats a boost of 4. A cost of 0 or a lap time of 0 gives no lap
  // instead of an unbounded number.
  const Case cases[] = {
      {"opens at one lap",
       {},
       25,
       0,
       0,
       {},
       "1",
       "15",
       "0<color=#DBDBDB>時間</color>10<color=#DBDBDB>分</color>0<color=#DBDBDB>秒</color>",
       true},
      {"the maximum that the stamina pays", {}, 25, 0, 0, {"MaxButton"}, "2", "5", "", true},
      {"the regained stamina counts", {}, 5, 20, 0, {"MaxButton"}, "2", "5", "", true},
      {"too little stamina", {}, 5, 0, 0, {"PlusButton"}, "0", "5", "", false},
      {"minus at zero", {}, 25, 0, 0, {"MinButton", "MinusButton"}, "0", "25", "", false},
      {"plus at the maximum", {}, 25, 0, 0, {"MaxButton", "PlusButton"}, "2", "5", "", true},
      {"a free quest runs no lap", {.masterCost = 0}, 25, 0, 0, {"MaxButton"}, "0", "25", "", false},
      {"twelve hours of ten-minute laps",
       {.masterCost = 1},
       150,
       0,
       0,
       {"MaxButton"},
       "72",
       "78",
       "12<color=#DBDBDB>時間</color>0<color=#DBDBDB>分</color>0<color=#DBDBDB>秒</color>",
       true},
      {"twelve hours of 700-second laps",
       {.masterCost = 1, .autoTime = 700},
       150,
       0,
       0,
       {"MaxButton"},
       "61",
       "89",
       "11<color=#DBDBDB>時間</color>51<color=#DBDBDB>分</color>40<color=#DBDBDB>秒</color>",
       true},
      {"the pass's shorter lap",
       {.masterCost = 1, .autoTime = 1200, .isShorten = true, .shortenTime = 600},
       150,
       0,
       0,
       {"MaxButton"},
       "72",
       "78",
       "",
       true},
      {"closing in 65 minutes", {.masterCost = 1, .endsIn = 65 * 60}, 150, 0, 0, {"MaxButton"}, "6", "144", "", true},
      {"closed already", {.masterCost = 1, .endsIn = -60}, 150, 0, 0, {"PlusButton"}, "0", "150", "", false},
      {"a lap without a time", {.masterCost = 1, .autoTime = 0}, 150, 0, 0, {"MaxButton"}, "0", "150", "", false},
      {"a lap without a time on a closed quest",
       {.masterCost = 1, .autoTime = 0, .endsIn = -60},
       150,
       0,
       0,
       {"MaxButton"},
       "0",
       "150",
       "",
       false},
      {"the boost's clears", {.masterCost = 1}, 40, 0, 3, {"MaxButton"}, "3", "37", "", true},
      {"a sub-skill quest", {.kind = QuestType::SubSkill, .masterCost = 1}, 40, 0, 0, {"MaxButton"}, "5", "35", "", true},
      {"a limited quest under the boost",
       {.masterCost = 1, .limitCount = 2, .limitCountMax = 3},
       40,
       0,
       4,
       {"MaxButton"},
       "2",
       "38",
       "",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stamina and boost are set before the modal opens, because its opening count already depends
    // on them.
    Stamina(c.stamina, c.regained);
    Boost(c.boost);
    OpenSetting(MakeQuest(c.quest));
    for (const auto press : c.presses) Press(press);
    EXPECT_EQ(Text("LapCount"), c.count);
    EXPECT_EQ(Text("StaminaAfter"), c.after);
    if (!c.total.empty()) EXPECT_EQ(Text("TotalTime"), c.total);
    EXPECT_EQ(Tappable("OKButton"), c.canStart);
  }
}

TEST_F(QuestModals, TheWarningAndTheCounterPairTellWhichLimitApplies) {
  struct Case {
    const char* name;
    QuestShape quest;
    int boost;
    std::optional<std::string> warning;
    // The remaining and the full number. When the boost and the quest's own limit both apply, the
    // quest's pair is shown: 2 of 3, not the boost's 4 of 5.
    std::optional<std::pair<std::string, std::string>> counter;
  };
  const Case cases[] = {
      {"no limit", {.masterCost = 1}, 0, std::nullopt, std::nullopt},
      {"the boost", {.masterCost = 1}, 3, BoostLine, std::pair{"3", "5"}},
      {"a sub-skill quest", {.kind = QuestType::SubSkill, .masterCost = 1}, 0, LimitLine, std::nullopt},
      {"a limited sub-skill quest under the boost",
       {.kind = QuestType::SubSkill, .masterCost = 1, .limitCount = 2, .limitCountMax = 3},
       4,
       BoostLine + "\n" + LimitLine,
       std::pair{"2", "3"}},
  };
  // Holds one height per case in the order of the table, and the comparisons at the end use fixed
  // indices, so reordering the cases changes what they compare.
  std::vector<float> heights;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stamina(40);
    Boost(c.boost);
    OpenSetting(MakeQuest(c.quest));
    heights.push_back(Part("Window").Size().y);
    EXPECT_EQ(Visible("Warning"), c.warning.has_value());
    if (c.warning) EXPECT_EQ(Text("Warning"), *c.warning);
    EXPECT_EQ(Visible("LimitCount"), c.counter.has_value());
    if (c.counter) {
      // The numbers are the second and fourth labels of the counter, so adding or moving a label
      // in the prefab shifts these indices.
      EXPECT_EQ(Part("LimitCount").GetComponentsInChildren<Engine::Label>()[1]->Text(), c.counter->first);
      EXPECT_EQ(Part("LimitCount").GetComponentsInChildren<Engine::Label>()[3]->Text(), c.counter->second);
    }
  }
  // The window is as tall as what it shows: a line of warning more makes it taller.
  EXPECT_LT(heights[0], heights[1]);
  // Both of these cases show a counter, so the second line of warning accounts for the difference.
  EXPECT_LT(heights[1], heights[3]);
}

TEST_F(QuestModals, TheStartTellsTheCountAndTheAnimationHoldsTheModalUntilItEnds) {
  Stamina(40);
  auto& modal = OpenSetting(MakeQuest({.masterCost = 10}));
  const auto& started = Record(modal.OnAutoStart());
  int finished = 0;
  // The subscription ends with lifetime_, and the handler writes to a local, so events are
  // expected only while this test runs.
  modal.OnAutoAnimFinish().Subscribe(lifetime_, [&finished] { ++finished; });
  // The modal opens at 1, so one plus makes 2 laps. Two laps of 600 seconds are the 20 minutes
  // shown as remaining.
  Press("PlusButton");
  Press("OKButton");
  EXPECT_EQ(started, std::vector{2});
  EXPECT_EQ(Text("Remaining"), "残り時間0時間20分");

  setting_->IsClose = false;
  // Taken before the animation starts, since the settings that give the window its height are
  // hidden after that.
  const float height = Part("Window").Size().y;
  modal.OnAutoAnimStart();
  Step();
  EXPECT_FALSE(Visible("Setting"));
  EXPECT_TRUE(Visible("StartAnimArea"));
  // The start stands in for the settings and the buttons, in a window that keeps its height.
  EXPECT_FLOAT_EQ(Part("Window").Size().y, height);
  // Close is asked for while the start animation is still running. No closing animation may begin
  // at that point, and the finish event must still come exactly once.
  modal.Close();
  EXPECT_FALSE(modal.IsDuringCloseAnimation());
  StepSeconds(3);
  EXPECT_EQ(finished, 1);
}

// The count is the least of the tickets, thirty, the boost's clears and the quest's limit. With 12
// tickets, a boost of 3 gives 3 and leaves 9, and a sub-skill quest stops at 5 and leaves 7.
TEST_F(QuestModals, TheSkipIsClampedByTicketsBoostAndLimitsButNotByStamina) {
  struct Case {
    const char* name;
    QuestShape quest;
    std::uint64_t tickets;
    int boost;
    std::string count, after;
    std::optional<std::string> counter;
    std::string warning;
  };
  const Case cases[] = {
      {"twelve tickets", {}, 12, 0, "12", "0", std::nullopt, ""},
      {"at most thirty", {}, 50, 0, "30", "20", std::nullopt, ""},
      {"no ticket", {}, 0, 0, "0", "0", std::nullopt, ""},
      {"the boost", {}, 12, 3, "3", "9", "3/5", SkipBoostLine},
      {"a sub-skill quest", {.kind = QuestType::SubSkill}, 12, 0, "5", "7", std::nullopt, LimitLine},
      {"a limited quest under the boost",
       {.limitCount = 1, .limitCountMax = 3},
       12,
       4,
       "1",
       "11",
       "1/3",
       SkipBoostLine + "\n" + LimitLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tickets_.Amount.SetValue(c.tickets);
    Boost(c.boost);
    // No stamina at all, so a skip that depended on it could not get above 0.
    Stamina(0);
    OpenSkip(MakeQuest(c.quest));
    // Unlike the lap setting, the skip opens at 0, so the start button is off until a count is
    // chosen.
    EXPECT_EQ(Text("SkipCount"), "0");
    EXPECT_FALSE(Tappable("SkipStartButton"));
    Press("MaxButton");
    // A plus at the maximum must change nothing, so the count expected below is also the upper
    // bound.
    Press("PlusButton");
    EXPECT_EQ(Text("SkipCount"), c.count);
    EXPECT_EQ(Text("TicketsAfter"), c.after);
    EXPECT_EQ(Tappable("SkipStartButton"), c.count != "0");
    EXPECT_EQ(Visible("LimitCount"), c.counter.has_value());
    // Here the counter is one label such as "3/5", whereas the setting modal splits it over two.
    if (c.counter) EXPECT_EQ(Part("LimitCount").GetComponentsInChildren<Engine::Label>()[1]->Text(), *c.counter);
    EXPECT_EQ(Text("Warning"), c.warning);
  }
}

TEST_F(QuestModals, ARunningRunCountsDownItsLapsAndClosesOnceItHasEnded) {
  Domain::User::Model::AutoQuestBattle run;
  run.Lap.SetValue(5);
  run.LapTime.SetValue(600);
  // Five laps of 600 seconds make a run of 3000. After 1250 seconds two laps are done and the
  // third is 50 seconds in, so 550 seconds, or 9:10, remain of it and 1750, or 29:10, of the whole
  // run.
  run.BattleStartDate.SetValue(time_.now.AddSeconds(-1250));
  run.BattleEndDate.SetValue(time_.now.AddSeconds(3000 - 1250));
  Stamina(9990);
  auto& modal = OpenCancel(run);
  Step(60);
  EXPECT_EQ(Text("LapInfo"), "2/5");
  EXPECT_EQ(Text("NextLap"), "(3周目完了まで残り9分10秒)");
  EXPECT_EQ(Text("CompleteTime"), "<size=24>残り</size>29<size=24>分</size>10<size=24>秒</size>");
  // The lap in progress is returned too: 5 - 2 = 3 laps at 10 each. Stamina 9990 + 30 would be
  // 10020, but the display stops at 9999.
  EXPECT_EQ(Text("ReturnStamina"), "30");
  EXPECT_EQ(Text("StaminaAfter"), "9999");
  EXPECT_NE(Text("CompleteLap").find("\n帰還すると"), std::string::npos);

  // At 2960 seconds four laps are complete, so the time left in the lap and in the run is the same
  // 40 seconds.
  time_.now = run.BattleEndDate.Value().AddSeconds(-40);
  Step();
  EXPECT_EQ(Text("LapInfo"), "4/5");
  EXPECT_EQ(Text("NextLap"), "(5周目完了まで残り40秒)");
  EXPECT_EQ(Text("CompleteTime"), "<size=24>残り</size>40<size=24>秒</size>");

  int closing = 0;
  modal.OnClose().Subscribe(lifetime_, [&closing] { ++closing; });
  // Reaching the end time exactly is enough: the modal asks to close by itself on the next step,
  // and does so once.
  time_.now = run.BattleEndDate.Value();
  Step();
  EXPECT_EQ(closing, 1);
}

TEST_F(QuestModals, ARunWithoutALapTimeCountsNoLapAndReturnsAllItsStamina) {
  Domain::User::Model::AutoQuestBattle run;
  run.Lap.SetValue(3);
  // LapTime is left unset, so the elapsed 100 seconds cannot be divided into laps. None counts as
  // done, and all 3 laps at 10 are returned: 20 + 30 = 50.
  run.BattleStartDate.SetValue(time_.now.AddSeconds(-100));
  run.BattleEndDate.SetValue(time_.now.AddSeconds(200));
  Stamina(20);
  OpenCancel(run);
  Step(10);
  EXPECT_EQ(Text("LapInfo"), "0/3");
  EXPECT_EQ(Text("ReturnStamina"), "30");
  EXPECT_EQ(Text("StaminaAfter"), "50");
}

TEST_F(QuestModals, TheLapRanksShowTheirTimesAndBorders) {
  auto quest = MakeQuest({});
  auto& group = quest->AutoQuestLapRankGroup;
  // Each entry holds a border and a lap time in seconds, from rank C to rank A. A row's border
  // comes from the entry before it: 150 appears at B as 02:30 and 90 at A as 01:30.
  group.AutoQuestLapRanks = {{150, 180}, {90, 120}, {0, 60}};
  group.ShortenAutoQuestLapRanks = {{150, 120}, {90, 60}, {0, 0}};
  // The group is a reference into the quest, so changes made to it between calls show up the next
  // time the modal opens. The result lists the lap minutes of C, B and A.
  const auto open = [&](int record, bool isShorten) {
    group.RecordTime = record;
    group.IsShorten = isShorten;
    Open(R"(<Include src="Prefabs/App/Modal/Quest/ModalAutoQuestTimeDetail"/>)");
    auto& modal = *shown_->GetComponentInChildren<ModalAutoQuestTimeDetail>(Engine::Inactive::Include);
    modal.Initialize(std::make_shared<AutoQuestTimeDetailParameters>(quest));
    Step(30);
    std::vector<std::string> times;
    for (const char* rank : {"RankC", "RankB", "RankA"})
      times.push_back(Part(rank).GetComponentsInChildren<Engine::Label>()[1]->Text());
    return times;
  };

  // A record time of 0 means no record, so the best time is blank and the rank image is hidden.
  EXPECT_EQ(open(0, false), (std::vector<std::string>{"03", "02", "01"}));
  EXPECT_EQ(Text("BestTime"), "--:--");
  EXPECT_FALSE(Visible("RankImage"));
  EXPECT_EQ(Part("BorderB").GetComponentsInChildren<Engine::Label>()[0]->Text(), "02:30");
  EXPECT_EQ(Part("BorderA").GetComponentsInChildren<Engine::Label>()[0]->Text(), "01:30");

  // With the pass, the times come from the shortened list, 120, 60 and 0 seconds, while the
  // borders stay as they were. A record of 95 seconds reads 01:35.
  EXPECT_EQ(open(95, true), (std::vector<std::string>{"02", "01", "00"}));
  EXPECT_EQ(Text("BestTime"), "01:35");
  EXPECT_TRUE(Visible("MarkB"));
  EXPECT_TRUE(Visible("Pass"));
  EXPECT_EQ(Part("BorderB").GetComponentsInChildren<Engine::Label>()[0]->Text(), "02:30");

  // A group with fewer ranks than the modal has rows, and a rank beyond its marks, show blanks and no mark.
  group.AutoQuestLapRanks.resize(1);
  // Only rank C still has an entry, so the other times and the border of A, which needs the second
  // entry, turn blank.
  group.Rank = 9;
  EXPECT_EQ(open(95, false), (std::vector<std::string>{"03", "--", "--"}));
  EXPECT_EQ(Part("BorderA").GetComponentsInChildren<Engine::Label>()[0]->Text(), "--:--");
  EXPECT_FALSE(Visible("MarkB"));
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::QuestMenu::View

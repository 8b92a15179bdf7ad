/*
 * Drives the presenters of the auto run's start and stop modals, the skip question and the warning
 * before a quest by taps, and checks what reaches the server, the results, the analytics and the
 * menus. The base fixture holds one quest, one team and the player's stamina and exp; the derived
 * fixtures open a modal in their constructors, so their tests begin with it on screen. Requests
 * end at mocks, whose callbacks, kept or called at once, play the server's answer. Some tests
 * destroy the presenter first, to see what its modal still does.
 */
#include <gmock/gmock.h>

#include "App/Modal/IModalSystem.h"
#include "App/Time/IGameTime.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/User/Model/IMainTeam.h"
#include "Presentation/Menu/QuestMenu/Presenter/AutoQuest.h"
#include "Presentation/Menu/QuestMenu/Presenter/QuestStart.h"
#include "Presentation/Menu/QuestMenu/View/AutoQuestModals.h"
#include "Support/Fakes/ServiceMocks.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using Domain::BattleResult::Model::BattleResultInfo;
using Domain::Master::Model::QuestType;
using Domain::Menu::QuestMenu::UseCase::Sortie;
using Domain::Quest::Model::QuestPtr;
using testing::_;
using testing::NiceMock;
using testing::Return;
namespace Presenter = Presentation::Menu::QuestMenu::Presenter;
namespace Model = Domain::Menu::QuestMenu::Model;

struct Results : Domain::Home::UseCase::IAutoBattleResultDisplayer {
  MOCK_METHOD(void, DisplayVictoryResult, (const Domain::Home::UseCase::VictoryResult&), (override));
};

struct Analytics : Domain::Analytics::IAnalyticsSender {
  MOCK_METHOD(void, SendEvent, (Domain::Analytics::EventType, const Domain::Analytics::ReportParameters&), (override));
};

// Keeps the menus asked for through Transition, in order, and drops the parameters and the other
// calls. Comparing the whole vector thus also catches a second transition.
struct Menus : Domain::Home::UseCase::IMenuTransition {
  void Initialize(App::Menu, std::any) override {}
  void Transition(App::Menu menu, std::any) override { transitions.push_back(menu); }
  void Return() override {}

  std::vector<App::Menu> transitions;
};

/// The presenters of the auto run's modals, over the game's own modal system and templates, with the server answered here.
class AutoQuestPresenters : public Testing::GameTest {
 protected:
  // Sets values that the tests expect back later: stamina 50, exp 1000, cost 5, and two missions
  // whose flags true and false return as ClearMissions {1, 0}.
  AutoQuestPresenters() {
    Build(R"(<Canvas><Backdrop shade="0"/></Canvas>)");
    auto row = std::make_shared<Data::DataStore::Master::QuestRowOf<QuestType::Main>>();
    row->Cost = 5;
    quest_->Battle.Quest = row;
    quest_->Cost = 5;
    quest_->AutoQuestLapRankGroup.AutoTime = 60;
    quest_->QuestMissions.Missions.emplace_back(1, 1, true, Domain::Item::Model::Reward{});
    quest_->QuestMissions.Missions.emplace_back(2, 2, false, Domain::Item::Model::Reward{});
    attribute_.Stamina.SetValue(50);
    attribute_.StaminaMax.SetValue(50);
    attribute_.TotalExp.SetValue(1000);
    teams_.SetTeams(std::make_shared<Domain::Team::Model::Teams>(
        std::vector{std::make_shared<Domain::Team::Model::Team>(1, true, "チーム1")}, Get<Domain::User::Model::IMainTeam>()));
    // Return keeps the list as it is at this line, so SetTeams has to come first, and a test that
    // sets other teams must answer this call anew.
    ON_CALL(teamService_, RequestGetTeams()).WillByDefault(Return(teams_.TeamList()));
  }

  App::Modal::IModalSystem& Modals() { return Get<App::Modal::IModalSystem>(); }

  Domain::User::Model::UserAttribute& attribute_ = Get<Domain::User::Model::UserAttribute>();
  Domain::User::Model::AutoQuestBattle& run_ = Get<Domain::User::Model::AutoQuestBattle>();
  static inline const Domain::User::Model::QuestSkipTicket tickets_;
  QuestPtr quest_ = std::make_shared<Domain::Quest::Model::Quest>(
      Domain::Quest::Model::Quest{.ID = 2, .ChapterID = 1, .Name = "屋根の上の射手", .QuestSkip = {true, true, 30, tickets_}});
  Domain::Team::Model::TeamsBridge teams_;
  // NiceMock lets calls that no test expects pass in silence, so a call that must not happen needs
  // its own Times(0).
  NiceMock<Testing::MockQuestMenuService> questMenu_;
  NiceMock<Testing::MockQuestService> quests_;
  NiceMock<Testing::MockTeamService> teamService_;
  NiceMock<Results> results_;
  NiceMock<Analytics> analytics_;
  Menus menus_;
};

class AutoStart : public AutoQuestPresenters {
 protected:
  // The expectation has to stand before the tap that brings the request. It answers nothing and
  // only keeps the success callback, so that a test chooses whether the answer comes while the
  // modal is open or after it has closed.
  AutoStart() {
    EXPECT_CALL(questMenu_, RequestAutoBattleStart(_, _, 1, _, _)).WillOnce([this](auto&, const Sortie&, int, auto ok, auto) {
      accepted_ = ok;
    });
    presenter_.Render(parameters_);
    StepSeconds(1);
    robot_.Tap("OKButton");
  }

  Domain::Menu::QuestMenu::UseCase::AutoQuestSetting setting_{questMenu_, teams_};
  Presenter::AutoQuestTimeDetail detail_{Modals()};
  Presenter::AutoQuestSetting presenter_{Modals(), setting_, detail_, menus_};
  std::shared_ptr<Model::AutoQuestSettingParameters> parameters_ = std::make_shared<Model::AutoQuestSettingParameters>(quest_);
  std::function<void()> accepted_;
};

TEST_F(AutoStart, AnAcceptedStartHoldsTheModalThroughItsAnimationAndThenGoesHome) {
  ASSERT_TRUE(accepted_);
  accepted_();
  EXPECT_FALSE(parameters_->CanClose());
  // With CanClose false this leaves the modal up; the step gives a close that did get through the
  // chance to show.
  Modals().ClosePrevious();
  Step();
  EXPECT_TRUE(Modals().Exists<Presentation::Menu::QuestMenu::View::ModalAutoQuestSetting>());

  EXPECT_TRUE(menus_.transitions.empty());
  StepSeconds(4);
  EXPECT_FALSE(Modals().Any());
  EXPECT_EQ(menus_.transitions, std::vector{App::Menu::Home});
}

// No time passes between the answer and the check: with no modal left to animate, the transition
// has to come within the callback itself.
TEST_F(AutoStart, AStartAcceptedAfterThePlayerClosedTheModalStillGoesHome) {
  ASSERT_TRUE(accepted_);
  Modals().ClosePrevious();
  StepSeconds(1);
  ASSERT_FALSE(Modals().Any());
  accepted_();
  EXPECT_EQ(menus_.transitions, std::vector{App::Menu::Home});
}

/// The auto run's modal opened by a presenter of the home scene, which may go while the modal stays open over what comes next.
class AutoStartLeftOpen : public AutoQuestPresenters {
 protected:
  AutoStartLeftOpen() {
    presenter_->Render(parameters_);
    StepSeconds(1);
  }
  void SceneGoes() {
    // As the scene's container does: every service is disposed, then destroyed.
    presenter_->Dispose();
    // The modal is still open here, and setting_, detail_ and parameters_ live on in the fixture.
    // A button handler that still used the presenter would reach a destroyed object.
    presenter_.reset();
  }

  Domain::Menu::QuestMenu::UseCase::AutoQuestSetting setting_{questMenu_, teams_};
  Presenter::AutoQuestTimeDetail detail_{Modals()};
  std::unique_ptr<Presenter::AutoQuestSetting> presenter_ =
      std::make_unique<Presenter::AutoQuestSetting>(Modals(), setting_, detail_, menus_);
  std::shared_ptr<Model::AutoQuestSettingParameters> parameters_ = std::make_shared<Model::AutoQuestSettingParameters>(quest_);
};

TEST_F(AutoStartLeftOpen, ItsButtonsStartNothingAndItStillCloses) {
  EXPECT_CALL(questMenu_, RequestAutoBattleStart(_, _, _, _, _)).Times(0);
  SceneGoes();
  // Both buttons belong to a modal whose presenter has gone: OK must send no request and the
  // detail button must open no second modal.
  robot_.Tap("OKButton");
  robot_.Tap("DetailButton");
  StepSeconds(1);
  EXPECT_FALSE(Modals().Exists<Presentation::Menu::QuestMenu::View::ModalAutoQuestTimeDetail>());
  robot_.Tap("キャンセル");
  StepSeconds(1);
  EXPECT_FALSE(Modals().Any());
  EXPECT_TRUE(menus_.transitions.empty());
}

TEST_F(AutoStartLeftOpen, ARunStartedBeforeItsSceneWentEndsItsAnimationAndCloses) {
  std::function<void()> accepted;
  EXPECT_CALL(questMenu_, RequestAutoBattleStart(_, _, 1, _, _)).WillOnce([&](auto&, const Sortie&, int, auto ok, auto) {
    accepted = ok;
  });
  // The answer comes before the scene goes, so the animation is already running when the presenter
  // is destroyed. The modal has to finish it and close without the presenter, and unlike in
  // AutoStart no transition to Home follows.
  robot_.Tap("OKButton");
  ASSERT_TRUE(accepted);
  accepted();
  ASSERT_FALSE(parameters_->CanClose()) << "the animation holds the modal";
  SceneGoes();
  StepSeconds(4);
  EXPECT_FALSE(Modals().Any());
  EXPECT_TRUE(menus_.transitions.empty()) << "the menus went with the scene";
}

struct SkipResults : Domain::Home::UseCase::ISkipBattleResultrenderable {
  MOCK_METHOD(void, DisplayVictoryResult, (const Domain::Home::UseCase::VictoryResult&), (override));
};

// The warning before a quest and the skip question likewise: once their presenters have gone, their buttons send nothing.
TEST_F(AutoQuestPresenters, TheQuestsQuestionsLeftOpenWhenTheirSceneGoesSendNothingAndStillClose) {
  NiceMock<SkipResults> skipResults;
  Domain::Menu::QuestMenu::UseCase::QuestStart start{questMenu_, teams_, Get<App::Scenario::IAdventureManager>()};
  Domain::Menu::QuestMenu::UseCase::QuestSkip skip{questMenu_, teams_,     skipResults,
                                                   attribute_, analytics_, Get<Domain::User::Model::ExpBoost>()};
  EXPECT_CALL(questMenu_, RequestBattleStart(_, _, _, _)).Times(0);
  EXPECT_CALL(questMenu_, RequestSkipBattle(_, _, _, _, _)).Times(0);
  auto& tickets = Get<Domain::User::Model::QuestSkipTicket>();
  tickets.Amount.SetValue(5);
  // A copy of the quest, given the ticket object just set to 5, as quest_ itself was built with
  // tickets_.
  const auto skippable = std::make_shared<Domain::Quest::Model::Quest>(*quest_);
  skippable->QuestSkip = Domain::Quest::Model::QuestSkip{true, true, 30, tickets};
  // Each case opens a modal and hands back its presenter as a Subscriber, the type through which
  // the loop disposes of either. The taps run in order, ending with the one that would send the
  // request, which also names the case in a failure.
  const struct {
    std::function<std::unique_ptr<Subscriber>()> open;
    std::vector<const char*> taps;
  } cases[] = {
      {[&] {
         auto warning = std::make_unique<Presenter::QuestWarning>(Modals(), start);
         warning->Render(std::make_shared<Model::QuestWarningParameters>(quest_));
         return warning;
       },
       {"QuestStartButton"}},
      {[&] {
         auto question = std::make_unique<Presenter::QuestSkip>(Modals(), skip);
         question->Render(std::make_shared<Model::QuestSkipParameters>(skippable, nullptr));
         return question;
       },
       {"PlusButton", "SkipStartButton"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.taps.back());
    std::unique_ptr<Subscriber> presenter = each.open();
    StepSeconds(1);
    presenter->Dispose();
    presenter.reset();
    for (const char* button : each.taps) robot_.Tap(button);
    StepSeconds(1);
    // The warning closes itself as its start is tapped.
    if (Modals().Any()) robot_.Tap("キャンセル");
    StepSeconds(1);
    EXPECT_FALSE(Modals().Any());
  }
}

class AutoCancel : public AutoQuestPresenters {
 protected:
  AutoCancel() {
    // A run of 4 laps of 60 seconds lasts 240: it began 90 seconds ago and ends in 150, so one lap
    // is over and the second is 30 seconds in.
    const DateTime now = Get<App::Time::IGameTime>().Now();
    run_.QuestType.SetValue(QuestType::Main);
    run_.ChapterId.SetValue(1);
    run_.QuestId.SetValue(2);
    run_.Lap.SetValue(4);
    run_.LapTime.SetValue(60);
    run_.BattleStartDate.SetValue(now.AddSeconds(-90));
    run_.BattleEndDate.SetValue(now.AddSeconds(150));
    // Counts the calls that refresh the opener: closing the modal alone makes one, stopping the
    // run makes two.
    presenter_.Render(std::make_shared<Model::AutoQuestCancelParameters>(quest_, [this] { ++refreshes_; }));
    StepSeconds(1);
  }

  /// Taps the button and answers the request, after which the player has `expAfter`.
  void CancelWith(int expAfter) {
    // The answer comes inside the request. The exp changes before the callback runs, so a
    // presenter that read the earlier exp only in its callback would report the new value.
    EXPECT_CALL(questMenu_, RequestAutoBattleResult(_, QuestType::Main, _, _))
        .WillOnce([this, expAfter](auto&, QuestType, auto succeeded, auto) {
          attribute_.TotalExp.SetValue(expAfter);
          BattleResultInfo result;
          result.PlayerLevelUp.PlayerLevelUpValue = 7;
          succeeded(result);
        });
    robot_.Tap("AutoCancelStartButton");
    StepSeconds(1);
  }

  Presenter::AutoQuestCancel presenter_{Modals(),
                                        {questMenu_, quests_, teamService_, results_, analytics_},
                                        {run_, attribute_, Get<Domain::User::Model::ExpBoost>()}};
  int refreshes_ = 0;
};

TEST_F(AutoCancel, StoppingARunWithFinishedLapsShowsWhatTheyBroughtWithTheStateBeforeIt) {
  EXPECT_CALL(quests_, GetQuest(QuestType::Main, 1, 2)).WillOnce(Return(quest_));
  Domain::Home::UseCase::VictoryResult shown;
  EXPECT_CALL(results_, DisplayVictoryResult(_)).WillOnce([&shown](const auto& result) { shown = result; });
  EXPECT_CALL(analytics_, SendEvent(Domain::Analytics::EventType::LevelAchieved, _))
      .WillOnce([](auto, const Domain::Analytics::ReportParameters& parameters) { EXPECT_EQ(parameters.Level, 7); });
  CancelWith(1200);
  // The player has 1200 by now, so 1000 can only have been read before the answer.
  EXPECT_EQ(shown.PrevPlayerExp, 1000);
  EXPECT_EQ(shown.PrevPlayerStamina, 50);
  EXPECT_EQ(shown.StaminaCost, 5);
  EXPECT_EQ(shown.ClearMissions, (std::vector{1, 0}));
  EXPECT_EQ(shown.Team, teams_.TeamList()->FindCurrentTeam());
  EXPECT_FALSE(Modals().Any());
  EXPECT_EQ(refreshes_, 2);
}

// The run's dates are those of the test above; what differs is the exp, which stays at 1000. No
// gain is enough to keep back the result and the event, while both refreshes still come.
TEST_F(AutoCancel, StoppingARunBeforeItsFirstLapShowsNothingButStillRefreshesTheOpener) {
  EXPECT_CALL(results_, DisplayVictoryResult(_)).Times(0);
  EXPECT_CALL(analytics_, SendEvent(_, _)).Times(0);
  CancelWith(1000);
  EXPECT_EQ(refreshes_, 2);
}

// A null from the lookup must not reach the result, whose Quest has to be the very pointer given
// to the modal's parameters. Without Times, the expectation asks for exactly one call.
TEST_F(AutoCancel, AQuestThatTheDataNoLongerListsFallsBackToTheOneOnScreen) {
  EXPECT_CALL(quests_, GetQuest(_, _, _)).WillOnce(Return(nullptr));
  EXPECT_CALL(results_, DisplayVictoryResult(testing::Field(&Domain::Home::UseCase::VictoryResult::Quest, quest_)));
  CancelWith(1200);
}

TEST_F(AutoCancel, ClosingTheModalRefreshesTheOpenerAndSendsNothing) {
  // No button is tapped in this test, so a request for the result could only come from the closing
  // itself.
  EXPECT_CALL(questMenu_, RequestAutoBattleResult(_, _, _, _)).Times(0);
  Modals().ClosePrevious();
  StepSeconds(1);
  EXPECT_EQ(refreshes_, 1);
}

}  // namespace
}  // namespace Vorlan::Installation

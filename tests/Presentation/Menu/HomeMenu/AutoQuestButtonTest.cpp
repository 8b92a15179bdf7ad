/*
 * Taps the auto-quest button through the screen robot and checks which service calls follow,
 * depending on whether the run has ended and whether its quest can be found. The fixture shows a
 * small markup view, fills in a run, and binds the presenter to mocked services and a fixed clock.
 * Each test sets the end of the run, steps the screen, states its expectations and then taps.
 * Where a request needs an answer, the test calls the success callback itself and so decides when
 * the request completes.
 */
#include <gmock/gmock.h>

#include "Domain/Quest/Model/QuestTree.h"
#include "Presentation/Menu/HomeMenu/Presenter/HomeMenuPresenters.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/ServiceMocks.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Menu::HomeMenu::Presenter {
namespace {

using Domain::Master::Model::QuestType;
using testing::_;
using testing::NiceMock;
using testing::Return;

struct Home : Domain::Home::UseCase::IHomeService {
  // The map type has its own parentheses because the macro would otherwise split it at the comma
  // between its template arguments.
  MOCK_METHOD(void, RequestUseStaminaItem, (Lifetime&, (const OrderedMap<std::int64_t, int>&), int, Completion<>, Completion<>),
              (override));
  MOCK_METHOD(void, RequestHome, (Lifetime&, Completion<Domain::Menu::HomeMenu::Model::Home>, Completion<>), (override));
  MOCK_METHOD(void, RequestCampaignBanner, (Lifetime&, Completion<Domain::Menu::HomeMenu::Model::Campaigns>, Completion<>),
              (override));
  MOCK_METHOD(std::vector<Domain::Menu::HomeMenu::Model::EventLineup>, GetEventLineups, (), (const, override));
  MOCK_METHOD(Domain::Menu::HomeMenu::Model::EventCalendarEvents, GetEventCalendarEvents, (), (const, override));
  MOCK_METHOD(std::vector<Domain::Menu::HomeMenu::Model::PromotionalShopItem>, GetPromotionalShopItems, (), (const, override));
  MOCK_METHOD(Domain::Home::Model::BadgeNotification*, GetBadgeNotification, (Domain::Home::Model::BadgeNotificationType),
              (override));
};

struct Cancel : Domain::Menu::QuestMenu::UseCase::IAutoQuestCancelRenderable {
  MOCK_METHOD(void, Render, (std::shared_ptr<Domain::Menu::QuestMenu::Model::AutoQuestCancelParameters>), (override));
};

struct Results : Domain::Home::UseCase::IAutoBattleResultDisplayer {
  MOCK_METHOD(void, DisplayVictoryResult, (const Domain::Home::UseCase::VictoryResult&), (override));
};

struct Analytics : Domain::Analytics::IAnalyticsSender {
  MOCK_METHOD(void, SendEvent, (Domain::Analytics::EventType, const Domain::Analytics::ReportParameters&), (override));
};

/// The home menu's auto-quest button over a run whose quest the data may have lost.
class AutoQuestTap : public Testing::UiTest {
 protected:
  // The view has to be shown before the presenter is built, since the presenter takes the button
  // component found in it. GetQuest is given no result here, so the quest counts as gone unless a
  // test supplies one.
  AutoQuestTap() {
    Show(R"(<Object name="Auto" component="AutoQuestButton">
              <Button id="button" name="Button" size="120"/>
              <Object id="baseImage"/><Object id="finishImage"/>
              <Object id="goingAnimator" component="Animator"><state name="AutoBattle_OnGoing" duration="1"/></Object>
              <Object id="completedAnimator" component="Animator"><state name="AutoBattle_Completion" duration="1"/></Object>
              <Label id="remainText"/>
            </Object>)");
    run_.QuestType.SetValue(QuestType::Main);
    run_.ChapterId.SetValue(1);
    run_.QuestId.SetValue(2);
    run_.IsAuto.SetValue(1);
    presenter_.emplace(Find<View::AutoQuestButton>("Auto"), time_,
                       AutoQuestButton::Services{questMenu_, quests_, events_, home_, teams_, cancel_, results_, analytics_},
                       AutoQuestButton::Player{run_, attribute_, boost_});
    presenter_->Show(run_);
  }

  // Counted from the fixed clock: 60 leaves the run going for another minute, while 0 ends it at
  // this very moment, which already counts as ended.
  void EndsIn(int seconds) { run_.BattleEndDate.SetValue(time_.now.AddSeconds(seconds)); }

  // Declared before attribute_, which is built from it. The presenter comes last in the list so
  // that it is destroyed before the services and the run it was given.
  Testing::FixedGameTime time_;
  NiceMock<Testing::MockQuestMenuService> questMenu_;
  NiceMock<Testing::MockQuestService> quests_;
  NiceMock<Testing::MockCycleEventService> events_;
  NiceMock<Home> home_;
  NiceMock<Testing::MockTeamService> teams_;
  NiceMock<Cancel> cancel_;
  NiceMock<Results> results_;
  NiceMock<Analytics> analytics_;
  Domain::User::Model::AutoQuestBattle run_;
  Domain::User::Model::UserAttribute attribute_{time_};
  Domain::User::Model::ExpBoost boost_;
  std::optional<AutoQuestButton> presenter_;
};

TEST_F(AutoQuestTap, ARunningRunWhoseQuestIsGoneOpensNoModal) {
  EndsIn(60);
  Step();
  EXPECT_CALL(cancel_, Render(_)).Times(0);
  robot_.Tap("Button");
}

TEST_F(AutoQuestTap, AnEndedRunWhoseQuestIsGoneIsStillCollected) {
  EndsIn(0);
  Step();
  // The reply arrives inside the request itself. With the quest gone there is no victory display,
  // yet the result is still requested and the analytics event is sent exactly once.
  EXPECT_CALL(questMenu_, RequestAutoBattleResult(_, QuestType::Main, _, _)).WillOnce([](auto&, auto, auto succeeded, auto) {
    succeeded(Domain::BattleResult::Model::BattleResultInfo{});
  });
  EXPECT_CALL(results_, DisplayVictoryResult(_)).Times(0);
  EXPECT_CALL(analytics_, SendEvent(Domain::Analytics::EventType::LevelAchieved, _));
  robot_.Tap("Button");
}

TEST_F(AutoQuestTap, ACycleEventRunRefreshesItsEventBeforeTheLookUp) {
  run_.QuestType.SetValue(QuestType::CycleEvent);
  EndsIn(60);
  Step();
  // Keeps the success callback instead of calling it, which leaves the refresh pending while the
  // test checks that no look-up has happened yet.
  Domain::Menu::CycleEventMenu::UseCase::ICycleEventService::OnEvent refreshed;
  EXPECT_CALL(events_, RequestCycleEventData(_, 1, _, _)).WillOnce([&](auto&, int, auto succeeded, auto) {
    refreshed = succeeded;
  });
  EXPECT_CALL(quests_, GetQuest(QuestType::CycleEvent, 1, 2)).Times(0);
  robot_.Tap("Button");
  // Closes the ban on GetQuest before the event data arrives, so the expectation set below covers
  // the look-up made after the refresh.
  testing::Mock::VerifyAndClearExpectations(&quests_);

  // Static, so that it outlives the shared quest built with it.
  static const Domain::User::Model::QuestSkipTicket noTickets;
  const auto quest = std::make_shared<Domain::Quest::Model::Quest>(
      Domain::Quest::Model::Quest{.ID = 2, .QuestSkip = {false, false, 0, noTickets}, .UnlockCondition = {true}});
  EXPECT_CALL(quests_, GetQuest(QuestType::CycleEvent, 1, 2)).WillOnce(Return(quest));
  EXPECT_CALL(cancel_, Render(_));
  refreshed({});
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::HomeMenu::Presenter

/*
 * Lets the presenters of automatic and skipped battles open their result modal over mocked event
 * and quest services, then reads the mission flags from the modal's parameters. An automatic
 * result first fetches the event and reads the quest again, so it shows what the run cleared,
 * while a skip shows the flags it was handed. The other tests cover an unknown clear rank, the way
 * out through the modal's own buttons and a fetch that fails.
 */
#include <gmock/gmock.h>

#include "App/Modal/IModalSystem.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Domain/BattleReward/BattleReward.h"
#include "Domain/User/Model/QuestAids.h"
#include "Presentation/Home/Presenter/BattleResults.h"
#include "Presentation/Home/View/ModalBattleResult.h"
#include "Support/Fakes/ServiceMocks.h"
#include "Support/Fakes/UnitServiceStub.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using Domain::Master::Model::QuestType;
using Domain::Quest::Model::QuestPtr;
using testing::_;
using testing::NiceMock;
using testing::Return;
namespace Presenter = Presentation::Home::Presenter;

/// The result modals of battles that nobody watched, over the game's modal system and a scene container of their own.
class UnwatchedVictories : public Testing::GameTest {
 protected:
  UnwatchedVictories() {
    Build(R"(<Canvas><Backdrop shade="0"/></Canvas>)");
    // The presenters are given this container, so the use case is bound and the container started
    // before a test builds one.
    scene_->Bind<Domain::BattleReward::UseCase::ShowQuestMissions>();
    scene_->Start();
  }

  /// An event quest whose first mission is cleared, or the same after the run cleared the second too.
  QuestPtr EventQuest(bool isSecondCleared) const {
    // The row's type makes this a cycle event quest, which together with chapter 7 and ID 2 is
    // what the mocked quest lookup is asked for.
    auto row = std::make_shared<Data::DataStore::Master::QuestRowOf<QuestType::CycleEvent>>();
    auto quest = std::make_shared<Domain::Quest::Model::Quest>(
        Domain::Quest::Model::Quest{.ID = 2, .ChapterID = 7, .Name = "星祭りの夜", .QuestSkip = {true, true, 30, tickets_}});
    quest->Battle.Quest = row;
    quest->QuestMissions.Missions.emplace_back(1, 1, true, Domain::Item::Model::Reward{});
    // Only the second mission differs between the two forms, so flags of {1, 0} or {1, 1} tell
    // which quest was read.
    quest->QuestMissions.Missions.emplace_back(2, 2, isSecondCleared, Domain::Item::Model::Reward{});
    return quest;
  }

  // The state before the run: the second mission is open both in the flags and in the quest.
  Domain::Home::UseCase::VictoryResult Result() const {
    return {
        .ClearMissions = {1, 0}, .Quest = EventQuest(false), .Team = std::make_shared<Domain::Team::Model::Team>(1, true, "")};
  }

  /// The clear flags that the open result shows, or none without a modal.
  std::optional<std::vector<int>> ShownFlags() {
    auto& modals = Get<App::Modal::IModalSystem>();
    auto* auto_ = modals.GetModal<Presentation::Home::View::AutoBattleResultDisplayer>();
    auto* skip = modals.GetModal<Presentation::Home::View::ModalSkipBattleResult>();
    // The cast gives both branches one base type, and the automatic result wins if both modals are
    // there.
    App::Modal::AbstractModal* modal = auto_ ? static_cast<App::Modal::AbstractModal*>(auto_) : skip;
    if (!modal) return std::nullopt;
    // A cast to a reference throws on parameters of another kind, so a wrong modal fails the test
    // instead of yielding odd flags.
    const auto& parameters = dynamic_cast<const Domain::Home::Model::UnwatchedVictory&>(*modal->GetParameters());
    return parameters.VictoryDetail.ClearMissions;
  }

  static inline const Domain::User::Model::QuestSkipTicket tickets_;
  std::shared_ptr<Container> scene_ = game_.Project().CreateChild();
  NiceMock<Testing::MockCycleEventService> events_;
  NiceMock<Testing::MockQuestService> quests_;
  Testing::UnitServiceStub units_;
  Domain::Menu::CycleEventMenu::Model::CycleEvent event_;
  Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer newUnits_;
  Domain::Notification::UseCase::IGadgetAwakingLevelUpNotificationDisplayer gadgetLevels_;
  // Declared last because it is put together from the members above.
  Presenter::UnwatchedVictory::Services services_{
      Get<App::Modal::IModalSystem>(), events_, event_, units_, quests_, newUnits_, gadgetLevels_};
};

TEST_F(UnwatchedVictories, AnEventsAutoResultShowsTheFlagsThatTheRunClearedButASkipKeepsThoseBeforeIt) {
  // The mock answers within the call itself, and the 7 it waits for is the quest's chapter ID,
  // used here as the event's ID.
  ON_CALL(events_, RequestCycleEventData(_, 7, _, _)).WillByDefault([](auto&, int, auto succeeded, auto) {
    succeeded(Domain::Menu::CycleEventMenu::Model::CycleEventData{{.EventId = 7}});
  });
  // The quest read after the fetch has both missions cleared, which turns the handed {1, 0} into
  // {1, 1}.
  EXPECT_CALL(quests_, GetQuest(QuestType::CycleEvent, 7, 2)).WillOnce(Return(EventQuest(true)));
  Presenter::AutoBattleResultDisplayer autoResult(services_, *scene_);
  autoResult.DisplayVictoryResult(Result());
  Step();
  EXPECT_EQ(ShownFlags(), (std::vector{1, 1}));
  EXPECT_FALSE(newUnits_.IsActive() || gadgetLevels_.IsActive()) << "the answer's pop-ups wait for the rewards";
  EXPECT_EQ(event_.EventId(), 7);
  Get<App::Modal::IModalSystem>().ClosePrevious();
  StepSeconds(1);
  EXPECT_TRUE(Get<App::Modal::IModalSystem>().Any()) << "closed before the rewards were shown";
  // Clearing removes the result that would not close. ShownFlags looks for an automatic result
  // first, so one left open would hide the flags of the skip below.
  dynamic_cast<App::Modal::IClearable&>(Get<App::Modal::IModalSystem>()).Clear();
  Step();

  // Checks the single lookup of the automatic result now and drops that expectation, so the ban on
  // lookups below speaks for the skip alone.
  testing::Mock::VerifyAndClearExpectations(&quests_);
  EXPECT_CALL(quests_, GetQuest(_, _, _)).Times(0);
  Presenter::SkipBattleResult skipResult(services_, *scene_);
  skipResult.DisplayVictoryResult(Result());
  Step();
  EXPECT_EQ(ShownFlags(), (std::vector{1, 0}));
}

TEST_F(UnwatchedVictories, AHomeResultSkipsAClearRankItCannotShowAndClosesByItsOwnButton) {
  ON_CALL(events_, RequestCycleEventData(_, 7, _, _)).WillByDefault([](auto&, int, auto succeeded, auto) {
    succeeded(Domain::Menu::CycleEventMenu::Model::CycleEventData{{.EventId = 7}});
  });
  ON_CALL(quests_, GetQuest(QuestType::CycleEvent, 7, 2)).WillByDefault(Return(EventQuest(true)));
  auto result = Result();
  // Rank 9 is one the modal does not know: it is logged and passed over, and the buttons must
  // still lead through the rewards to the end.
  result.BattleResultInfo.UpdateClearRank = {9, 2};
  Presenter::AutoBattleResultDisplayer autoResult(services_, *scene_);
  autoResult.DisplayVictoryResult(result);

  robot_.Tap("ResultRewards/NextButton");
  robot_.Tap("ResultRewards/CloseButton");
  EXPECT_TRUE(Testing::WasLogged("Unknown clear rank: 9"));
  StepSeconds(1);
  EXPECT_FALSE(Get<App::Modal::IModalSystem>().Any()) << "the close button did not leave the result";
}

TEST_F(UnwatchedVictories, AFailedEventFetchOpensNoResult) {
  EXPECT_CALL(events_, RequestCycleEventData(_, 7, _, _)).WillOnce([](auto&, int, auto, auto failed) {
    if (failed) failed();
  });
  Presenter::AutoBattleResultDisplayer autoResult(services_, *scene_);
  autoResult.DisplayVictoryResult(Result());
  Step();
  EXPECT_FALSE(Get<App::Modal::IModalSystem>().Any());
  // With no result open, both pop-up displayers are active at once, whereas an open result holds
  // them back.
  EXPECT_TRUE(newUnits_.IsActive() && gadgetLevels_.IsActive()) << "nothing is left to wait for";
}

}  // namespace
}  // namespace Vorlan::Installation

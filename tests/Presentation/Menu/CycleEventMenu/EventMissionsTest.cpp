/*
 * Tests the presenter of the event mission page against fakes that stand for its views, its
 * service, the header and the reward modal. A test raises a subject of the fake frame as a tap
 * would, the presenter reacts, and the test reads what it wrote into the fakes and the shared
 * event model. Show comes first in each test, since it sets the tab and page from which the taps
 * go on.
 */
#include <gmock/gmock.h>

#include "Presentation/Menu/CycleEventMenu/FakeEventService.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/CycleEventMission.h"
#include "Support/Fakes/HeaderStub.h"
#include "Support/Fakes/RecordedModals.h"

namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {
namespace {

namespace Model = Domain::Menu::CycleEventMenu::Model;
using Domain::Common::Model::ModalAcquireRewardParameters;
using Model::EventMissionCategory;

/// The frame, the list and the page beneath, as far as the frame presenter drives them.
struct FakeFrame final : ICycleEventMissionRenderer,
                         ICycleEventMissionObservable,
                         IEventMissionListRenderable,
                         ICycleEventMissionListObservable,
                         ICycleEventTopRenderer,
                         IRouletteRenderer {
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void SetReceivedButtonView(bool isReceived) override { receivedView = isReceived; }
  void SetActiveBadge(bool isActiveEventDaily, bool isActiveEvent) override { badges = {isActiveEventDaily, isActiveEvent}; }
  [[nodiscard]] Stream<int> OnTapTabGroup() const override { return tab; }
  [[nodiscard]] Stream<> OnClickReceivedButton() const override { return toggle; }
  [[nodiscard]] Stream<> OnClickBackButton() const override { return back; }
  // Each request to list missions is appended, so back() is the latest one and earlier ones stay
  // available.
  void Show(EventMissionCategory category, bool isReceived) override { listed.emplace_back(category, isReceived); }
  [[nodiscard]] Stream<Model::EventMission> OnDetailButton() const override { return {}; }
  [[nodiscard]] Stream<Model::EventMission> OnReceiveButton() const override { return {}; }
  [[nodiscard]] Stream<> OnClickAllReceiveButton() const override { return receiveAll; }
  void Show(DateTime, DateTime, const std::string&, bool) override {}
  void SetActiveEventMissionBadge(bool isActive) override { topBadge = isActive; }
  // No object stands behind this fake; a presenter that asked for it would end the test program.
  Engine::SceneObject& GetTransform() override { std::abort(); }
  [[nodiscard]] float NowAngle() const override { return 0; }
  void SetPointText(std::uint64_t value, std::uint64_t) override { points = value; }
  void SetRewards(const std::vector<Domain::Item::Model::Reward>&) override {}
  void SetRollableCountText(int value) override { rollable = value; }
  void Rotate(float) override {}
  void SetActiveButton(bool) override {}
  void ShowConfirm() override {}
  void HideConfirm() override {}
  void SetActiveRollEffect(bool) override {}

  bool shown = false;
  // Starts as true, the opposite of what opening must set, so the test can tell that the call was
  // made.
  bool receivedView = true;
  std::pair<bool, bool> badges;
  std::vector<std::pair<EventMissionCategory, bool>> listed;
  // Empty until the badge is set, which keeps "never set" apart from "set to false".
  std::optional<bool> topBadge;
  std::uint64_t points = 0;
  // Starts at a value that no real count has, so any update shows.
  int rollable = -1;
  Subject<int> tab;
  Subject<> toggle, back, receiveAll;
};

struct FakeHeader final : Testing::HeaderStub {
  void Visible(bool isVisible) override { visible = isVisible; }
  bool visible = false;
};

// The goal is fixed at 1, so progress 1 means achieved and progress 0 means not yet.
Model::EventMission Mission(int id, EventMissionCategory category, int progress, bool isReceived = false) {
  return {.MissionId = id, .Goal = 1, .Progress = progress, .IsReceived = isReceived, .MissionCategory = category};
}

class EventMissions : public testing::Test {
 protected:
  EventMissions() {
    event_.EventData = Model::CycleEventData{{.EventId = 1}};
    // A daily mission waits to be received; the event's are not achieved.
    event_.EventMissionData.EventDailyMissions = {{Mission(11, EventMissionCategory::Daily, 1)}};
    event_.EventMissionData.EventMissions = {{Mission(1, EventMissionCategory::Event, 0)}};
  }

  Model::CycleEvent event_;
  Testing::FakeEventService service_;
  FakeFrame frame_;
  FakeHeader header_;
  Testing::RecordedModals<ModalAcquireRewardParameters> rewards_;
  // One frame fills all six view roles, so everything the presenter tells its views lands in one
  // place. The member comes last because it is built from the ones above it.
  CycleEventMission missions_{event_, {frame_, frame_, frame_, frame_, frame_, frame_}, service_, header_, rewards_};
};

TEST_F(EventMissions, OpenOnTheDailyMissionsToReceiveWhateverWasOpenBefore) {
  // Leftovers of an earlier visit, the other tab and the received page, which Show must reset.
  event_.MissionCategory = EventMissionCategory::Event;
  event_.IsReceivedPage = true;
  missions_.Show();
  EXPECT_TRUE(frame_.shown);
  EXPECT_FALSE(frame_.receivedView);
  EXPECT_FALSE(event_.IsReceivedPage);
  EXPECT_EQ(event_.MissionCategory, EventMissionCategory::Daily);
  EXPECT_EQ(frame_.listed.back(), std::pair(EventMissionCategory::Daily, false));
  // Mission 11 is achieved and unreceived, which lights the daily badge; mission 1 has no
  // progress, so the event badge stays dark.
  EXPECT_EQ(frame_.badges, std::pair(true, false));

  // Tab index 1 is the event's missions, and changing to it keeps the page of missions to receive.
  frame_.tab.OnNext(1);
  EXPECT_EQ(frame_.listed.back(), std::pair(EventMissionCategory::Event, false));
  frame_.toggle.OnNext();
  EXPECT_EQ(frame_.listed.back(), std::pair(EventMissionCategory::Event, true));
  EXPECT_EQ(frame_.badges, std::pair(false, false)) << "no badge on the received page";
}

TEST_F(EventMissions, ReceivingAllTakesTheAchievedOfTheTabAndComesBackToThoseToReceive) {
  missions_.Show();
  // Moves to the received page first, so that the return to the other page after the modal closes
  // can be seen.
  frame_.toggle.OnNext();
  // One blank reward is enough for the reward modal to open.
  service_.received.ReceivedRewards.resize(1);
  // The answer carries the daily list alone, with mission 11 now received; the event list is left
  // out.
  service_.received.Missions.EventDailyMissions = {{Mission(11, EventMissionCategory::Daily, 1, true)}};
  frame_.receiveAll.OnNext();
  ASSERT_EQ(service_.receivedAsked.size(), 1u);
  EXPECT_EQ(service_.receivedAsked[0], std::pair(EventMissionCategory::Daily, std::vector<int>{11}));
  ASSERT_EQ(rewards_.opened.size(), 1u);
  EXPECT_TRUE(event_.EventMissionData.EventMissions.has_value()) << "a list that the answer lacks is kept";
  // The list is checked once the modal has closed. With mission 11 received, nothing is left to
  // light a badge.
  rewards_.opened[0]->Close();
  EXPECT_EQ(frame_.listed.back(), std::pair(EventMissionCategory::Daily, false));
  EXPECT_EQ(frame_.badges, std::pair(false, false));
}

TEST_F(EventMissions, BackShowsTheHeaderAndAPageBadgeForTheEventMissionsOnly) {
  missions_.Show();
  // The service will report 650 points for event 1, the event that the fixture set up.
  service_.after.EventPointDatas = {{1, 650}};
  frame_.back.OnNext();
  EXPECT_FALSE(frame_.shown);
  EXPECT_TRUE(header_.visible);
  // An empty optional does not equal false, so this also proves that the badge was set.
  EXPECT_EQ(frame_.topBadge, false) << "the achieved daily mission does not count";
  EXPECT_EQ(frame_.points, 650u) << "missions may have brought points";
  EXPECT_EQ(frame_.rollable, 2);
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter

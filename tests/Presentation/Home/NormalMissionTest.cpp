/*
 * Drives the normal mission presenter against fakes and checks the lists, badges, buttons,
 * receipts and details that it produces. One Screen records what the presenter renders and holds
 * the subjects through which a test taps tabs, rows and buttons. Receipts run through the real use
 * case to a Service that answers inside the call, so a result can be read right after the tap. The
 * mission store is shared by the presenter and the use case, which is how a receipt reaches the
 * list on screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Domain/Common/Model/MessageParameters.h"
#include "Domain/Common/Model/ModalAcquireRewardParameters.h"
#include "Presentation/Home/Presenter/NormalMission.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Fakes/UnitServiceStub.h"

namespace Vorlan::Presentation::Home::Presenter {
namespace {

namespace Model = Domain::Menu::HomeMenu::Model;
using Model::MissionPageType;
using Model::MissionType;

// A mission counts as achieved once its progress reaches its goal: `Entry(1, 1, 1)` can be
// received, `Entry(2, 0, 3)` cannot. The category is fixed at 7, which is the number the receipt
// tests expect to be sent.
Model::Mission Entry(int id, int progress, int goal, bool received = false) {
  return {.MissionId = id,
          .MissionText = "クエストに勝つ",
          .MissionCategory = 7,
          .Progress = progress,
          .Goal = goal,
          .IsReceived = received};
}

/// Records what the presenter asks of the menu, and taps for it.
struct Screen final : IMissionTabGroupRenderer,
                      IMissionTabGroupObservable,
                      IMissionScrollViewRenderer,
                      IMissionInfoRenderer,
                      IINormalMissionAllRecieveButtonRenderer,
                      INormalMissionChangePageButtonRenderer {
  // The tab group reports its first tab at once, as the real one does while it is active.
  void Initialize() override { tab.OnNext(MissionType::Daily); }
  // The array keeps the parameter order, so `{true, false, true, false}` in a test means daily and
  // main are lit.
  void SetActiveBadge(bool daily, bool weekly, bool main, bool achievement) override {
    badges = {daily, weekly, main, achievement};
  }
  Stream<MissionType> OnClick() const override { return tab; }
  void SetUp(const std::vector<Model::Mission>& missions) override { rows.push_back(missions); }
  void SetInfo(DateTime, const Model::MissionList& list) override { infos.push_back(list); }
  void SetActive(bool isActive) override { receiveAllShown = isActive; }
  void SetEnable(bool isEnable) override { receiveAllTappable = isEnable; }
  void SetText(std::string_view text) override { pageText = text; }

  Subject<MissionType> tab;
  Subject<Model::Mission> row;
  Subject<> receiveAll, page;
  std::array<bool, 4> badges{};
  // Each SetUp adds an entry, so `back()` is the list now on screen and the earlier ones stay
  // below it.
  std::vector<std::vector<Model::Mission>> rows;
  std::vector<Model::MissionList> infos;
  bool receiveAllShown = false, receiveAllTappable = false;
  std::string pageText;
};

// The row stream needs a type of its own: Screen already overrides an OnClick that returns a
// stream of MissionType, and one class cannot override two functions that differ only in their
// return type.
struct ListEvents final : IMissionScrollViewObservable {
  explicit ListEvents(Screen& screen) : screen(screen) {}
  Stream<Model::Mission> OnClick() const override { return screen.row; }
  Screen& screen;
};
struct ButtonEvents final : INormalMissionAllRecieveButtonObservable {
  explicit ButtonEvents(Subject<>& subject) : subject(subject) {}
  Stream<> OnClick() const override { return subject; }
  Subject<>& subject;
};
// Kept apart from ButtonEvents although the signature is the same, so that receive-all and the
// page button each have their own subject.
struct PageEvents final : INormalMissionChangePageButtonObservable {
  explicit PageEvents(Subject<>& subject) : subject(subject) {}
  Stream<> OnClick() const override { return subject; }
  Subject<>& subject;
};

// Both list requests complete before they return and take the success path; the failure callbacks
// are left unnamed and uncalled.
struct Service final : Domain::Menu::HomeMenu::UseCase::IMissionService {
  void RequestMissionList(Lifetime&, Domain::Api::Model::Reading reading, Completion<Model::MissionLists> succeeded,
                          Completion<>) override {
    readings.push_back(reading);
    succeeded(lists);
  }
  void RequestMissionRecieve(Lifetime&, int category, std::vector<int> ids, Completion<Model::NormalMissionReceived> succeeded,
                             Completion<>) override {
    sent.emplace_back(category, ids);
    // Unless a test fills `answer`, this hands over a default one that names nothing.
    succeeded(answer);
  }
  void RequestPanelMission(Lifetime&, int, Completion<Model::PanelMission>, Completion<>) override {}
  std::vector<std::pair<int, std::vector<int>>> sent;
  Model::NormalMissionReceived answer;
  std::vector<Domain::Api::Model::Reading> readings;
  Model::MissionLists lists;
};

class NormalMissionMenu : public ::testing::Test {
 protected:
  NormalMissionMenu() {
    // Mission 1 (1 of 1) and mission 3 (5 of 5) are achieved, mission 2 (0 of 3) is not. Weekly,
    // Achievement and the received page of Main get no list, and tests rely on those gaps.
    missions_.SetMissionList({List(MissionPageType::NotReceived, MissionType::Daily, {Entry(1, 1, 1), Entry(2, 0, 3)}),
                              List(MissionPageType::NotReceived, MissionType::Main, {Entry(3, 5, 5)}),
                              List(MissionPageType::Received, MissionType::Daily, {Entry(4, 1, 1, true)})});
  }

  static Model::MissionList List(MissionPageType page, MissionType type, std::vector<Model::Mission> missions) {
    // The totals stay 3 and 2 whatever missions are passed, so they say nothing about the length
    // of the list.
    return {.MissionType = type, .MissionPageType = page, .Missions = std::move(missions), .TotalNum = 3, .ClearedNum = 2};
  }
  void Enter() { presenter_.Show(missions_.GetMissionList(MissionPageType::NotReceived, MissionType::Daily), true); }
  // Needs at least one SetUp before it, because `back()` on an empty vector is undefined; the
  // tests call Enter first.
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const Model::Mission& mission : screen_.rows.back()) ids.push_back(mission.MissionId);
    return ids;
  }

  // The order of these members matters: the adapters, the use case and the presenter are built
  // from references to members above them. The presenter comes last, so it is also destroyed
  // before what it refers to.
  Screen screen_;
  ListEvents listEvents_{screen_};
  ButtonEvents receiveAllEvents_{screen_.receiveAll};
  PageEvents pageEvents_{screen_.page};
  Model::NormalMission missions_;
  Service service_;
  Testing::RecordedModals<Domain::Common::Model::ModalAcquireRewardParameters> rewards_;
  Testing::RecordedModals<Domain::Common::Model::CloseMessageParameters> messages_;
  Domain::Menu::HomeMenu::UseCase::ReceiveMissionReward receive_{service_, missions_, rewards_, messages_};
  Testing::FixedGameTime time_;
  Testing::RecordedModals<Model::ModalMissionDetailParameters> details_;
  Testing::UnitServiceStub units_;
  Domain::AppLinker::UseCase::CheckAppLinkerTransition links_{units_};
  Testing::RecordedPopups popups_;
  NormalMission presenter_{{screen_, screen_, screen_, listEvents_, screen_, screen_, receiveAllEvents_, screen_, pageEvents_},
                           missions_,
                           receive_,
                           time_,
                           details_,
                           links_,
                           popups_};
};

TEST_F(NormalMissionMenu, EntryShowsTheDailyListWithBadgesOfTheKindsThatHaveAchievedMissions) {
  Enter();
  EXPECT_EQ(ShownIds(), (std::vector{1, 2}));
  EXPECT_EQ(screen_.badges, (std::array{true, false, true, false}));
  EXPECT_TRUE(screen_.receiveAllShown);
  EXPECT_TRUE(screen_.receiveAllTappable);
  EXPECT_EQ(screen_.pageText, "受取済へ");
}

TEST_F(NormalMissionMenu, ThePageButtonKeepsTheTabAndLightsNoBadgeOnTheReceivedPage) {
  Enter();
  screen_.tab.OnNext(MissionType::Main);
  EXPECT_EQ(ShownIds(), std::vector{3});
  screen_.page.OnNext();
  // No received list for Main was stored, so the page is empty, yet the info still carries the
  // right kind and page.
  EXPECT_TRUE(screen_.rows.back().empty());
  EXPECT_EQ(screen_.infos.back().MissionType, MissionType::Main);
  EXPECT_EQ(screen_.infos.back().MissionPageType, MissionPageType::Received);
  // Missions 1 and 3 are still achieved and unreceived here; the badges go dark because of the
  // page alone.
  EXPECT_EQ(screen_.badges, (std::array{false, false, false, false}));
  EXPECT_FALSE(screen_.receiveAllShown);
  EXPECT_EQ(screen_.pageText, "未受取へ");
  // Changing the tab keeps the received page, just as changing the page kept the tab.
  screen_.tab.OnNext(MissionType::Daily);
  EXPECT_EQ(ShownIds(), std::vector{4});
  screen_.page.OnNext();
  EXPECT_EQ(ShownIds(), (std::vector{1, 2}));
  EXPECT_TRUE(screen_.receiveAllShown);
}

TEST_F(NormalMissionMenu, AReceiptKeepsTheOldListUntilTheRewardsCloseAndThenShowsTheRenewedOne) {
  Enter();
  // The answer renews the daily list only. Main keeps its stored list, which is why its badge is
  // still lit at the end.
  service_.answer.Lists = {List(MissionPageType::NotReceived, MissionType::Daily, {Entry(2, 0, 3)})};
  screen_.row.OnNext(Entry(1, 1, 1));
  ASSERT_EQ(service_.sent.size(), 1U);
  EXPECT_EQ(service_.sent[0], (std::pair{7, std::vector{1}}));
  // The store may already be renewed, but the rows change only when the reward modal closes.
  EXPECT_EQ(ShownIds(), (std::vector{1, 2}));
  ASSERT_EQ(rewards_.opened.size(), 1U);
  rewards_.opened[0]->Close();
  EXPECT_EQ(ShownIds(), std::vector{2});
  EXPECT_FALSE(screen_.receiveAllTappable);
  EXPECT_EQ(screen_.badges, (std::array{false, false, true, false}));
  // The lists came with the receipt, so nothing is read a second time.
  EXPECT_TRUE(service_.readings.empty());
  EXPECT_TRUE(messages_.opened.empty());
}

TEST_F(NormalMissionMenu, AReceiptWhoseAnswerNamesNothingSaysItWasMadeAndShowsTheListsReadAgain) {
  Enter();
  // The receipt's answer stays empty; these lists are what the second read returns.
  service_.lists = {List(MissionPageType::NotReceived, MissionType::Daily, {Entry(2, 0, 3)})};
  screen_.row.OnNext(Entry(1, 1, 1));
  EXPECT_TRUE(rewards_.opened.empty());
  ASSERT_EQ(messages_.opened.size(), 1U);
  EXPECT_THAT(messages_.opened[0]->Message, testing::HasSubstr("受け取った内容は付与されています"));
  EXPECT_THAT(service_.readings, testing::ElementsAre(Domain::Api::Model::Reading::Again));
  // Unlike the reward modal, the message does not hold the new rows back: they show while it is
  // still open.
  EXPECT_EQ(ShownIds(), std::vector{2});
  EXPECT_FALSE(screen_.receiveAllTappable);
}

TEST_F(NormalMissionMenu, ReceiveAllSendsOnlyTheAchievedIdsWithTheFirstMissionsCategory) {
  // Mission 5 (0 of 2) is left out, mission 6 (2 of 2) goes in, and so does mission 7, whose 3 of
  // 2 is past its goal.
  missions_.SetMissionList(
      {List(MissionPageType::NotReceived, MissionType::Daily, {Entry(5, 0, 2), Entry(6, 2, 2), Entry(7, 3, 2)})});
  Enter();
  screen_.receiveAll.OnNext();
  ASSERT_EQ(service_.sent.size(), 1U);
  EXPECT_EQ(service_.sent[0], (std::pair{7, std::vector{6, 7}}));
}

TEST_F(NormalMissionMenu, AMissionNotAchievedOpensItsDetailWithItsBannerAndLink) {
  Enter();
  Model::Mission linked = Entry(2, 0, 3);
  linked.ImageName = "mission_bnr";
  linked.ToTransition = "Quest";
  screen_.row.OnNext(linked);
  // Mission 8 is in no stored list, so the detail must be built from the mission that the row
  // reports. The same holds for the link, which the stored mission 2 lacks.
  screen_.row.OnNext(Entry(8, 0, 3));
  EXPECT_TRUE(service_.sent.empty());
  ASSERT_EQ(details_.opened.size(), 2U);
  const Model::MissionDetail& withLink = *details_.opened[0];
  EXPECT_EQ(withLink.MissionText, "クエストに勝つ");
  EXPECT_EQ(withLink.Banner.ImageName, "mission_bnr");
  ASSERT_TRUE(withLink.Banner.AppLinker);
  EXPECT_EQ(withLink.Banner.AppLinker->Link, "Quest");
  EXPECT_TRUE(withLink.CheckTransition(*withLink.Banner.AppLinker).first);
  // A mission whose transition was never set gets no link at all, rather than one that is refused.
  EXPECT_FALSE(details_.opened[1]->Banner.AppLinker);
}

}  // namespace
}  // namespace Vorlan::Presentation::Home::Presenter

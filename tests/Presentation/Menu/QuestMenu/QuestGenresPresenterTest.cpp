/*
 * Checks how the genres presenter reacts when an event is opened, with fakes standing in for its
 * views, menu bar, header and event service. A test fires a subject held by Genres, the presenter
 * answers by calling the other fakes, and those calls are logged as words in one shared list.
 * Comparing that list whole checks the order across different views and also that nothing else was
 * logged. The opened event's data and quests are read from the CycleEvent model. The event service
 * answers inside the request itself, so the tests check straight after firing, without stepping
 * frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "App/TouchSystem/ITouchEnableManager.h"
#include "Domain/User/Model/QuestAids.h"
#include "Presentation/Menu/QuestMenu/Presenter/QuestLists.h"
#include "Support/Fakes/HeaderStub.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {
namespace {

using Domain::Quest::Model::GenreId;
using Domain::Quest::Model::QuestGenre;
namespace EventModel = Domain::Menu::CycleEventMenu::Model;

/// Every page, bar and header call, in the order made.
using Calls = std::vector<std::string>;

// One object plays both the renderer and the observable, so the fixture hands it to the presenter
// twice. The two Show overloads log different words, which lets a test tell a list being built
// from one being shown again.
struct Genres final : IQuestGenresRenderer, IQuestGenreObservable {
  explicit Genres(Calls& calls) : calls(calls) {}
  void Show(const Domain::Quest::Model::QuestGenres&) override { calls.emplace_back("genres built"); }
  void Show() override { calls.emplace_back("genres shown"); }
  void Hide() override { calls.emplace_back("genres hidden"); }
  void StartAnimation() override {}
  Stream<> OnStartedAnimation() const override { return {}; }
  Stream<> OnEndedAnimation() const override { return {}; }
  Stream<> OnStartedQuestGenresAnimation() const override { return {}; }
  Stream<> OnEndedQuestGenresAnimation() const override { return {}; }
  Stream<QuestGenre> OnClick() const override { return clicked; }
  Stream<int> OnOpenCycleEvent() const override { return openEvent; }
  Stream<> OnOpenScenarioBook() const override { return {}; }

  Calls& calls;
  // The tests act as the user by calling OnNext on these subjects; OnClick and OnOpenCycleEvent
  // expose them as streams.
  Subject<QuestGenre> clicked;
  Subject<int> openEvent;
};

// Fills three of the presenter's four page slots. The single Hide() answers for each base that
// declares one, so its entry cannot tell the chapters from the event top and names both.
struct Pages final : Domain::Menu::QuestMenu::UseCase::IQuestChaptersRenderable,
                     IQuestChapterObservable,
                     Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable,
                     Domain::Menu::QuestMenu::UseCase::IScenarioBookGenresRenderable {
  explicit Pages(Calls& calls) : calls(calls) {}
  void Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab, bool isSkip) override {
    // Two tabs with selectedTab 0 and isSkip true are logged as "chapters of 2 tabs at 0,
    // skipped".
    calls.push_back(fmt::format("chapters of {} tabs at {}{}", tabs.size(), selectedTab, isSkip ? ", skipped" : ""));
  }
  void Show() override { calls.emplace_back("event top shown"); }
  void Hide() override { calls.emplace_back("chapters or event top hidden"); }
  Stream<> OnStartedAnimation() const override { return {}; }
  Stream<> OnEndedAnimation() const override { return {}; }
  Stream<Domain::Quest::Model::QuestChapter> OnClick() const override { return {}; }
  Stream<LockedTap<Domain::Quest::Model::QuestChapter>> OnLock() const override { return {}; }
  Stream<> OnBack() const override { return back; }
  Stream<> OnBackHome() const override { return {}; }

  Calls& calls;
  Subject<> back;
};

// Takes the scenario book's slot and logs nothing, so calls on the book cannot be mistaken for
// calls on Pages.
struct Book final : Domain::Menu::QuestMenu::UseCase::IScenarioBookGenresRenderable {
  void Show() override {}
  void Hide() override {}
};

struct Bar final : Domain::Home::UseCase::IGlobalMenuRender {
  explicit Bar(Calls& calls) : calls(calls) {}
  void Render(bool isQuest) override { calls.push_back(isQuest ? "bar in its quest form" : "bar"); }
  void Hide() override { calls.emplace_back("bar hidden"); }
  void SetQuestButtonEventView(const std::string&) override {}
  void SetBadgeNotification(Domain::Home::Model::GlobalButtonType, bool, int) override {}
  void SetMenuLock(Domain::Home::Model::GlobalButtonType, bool) override {}
  Calls& calls;
};

// Logs the profile's visibility alone; other header calls go to HeaderStub and leave no entry in
// the list.
struct Header final : Testing::HeaderStub {
  explicit Header(Calls& calls) : calls(calls) {}
  void VisibleProfile(bool visible) override { calls.push_back(visible ? "profile shown" : "profile hidden"); }
  Calls& calls;
};

/// Answers an event's data at once, or fails it, and lists the quests that it is given for each event.
struct Events final : Domain::Menu::CycleEventMenu::UseCase::ICycleEventService {
  // The sign of the id picks the outcome: -1 calls failed and returns before succeeded can run,
  // while 2 gives data whose EventId is 2. Whichever callback is chosen has run by the time this
  // returns.
  void RequestCycleEventData(Lifetime&, int eventId, OnEvent succeeded, Failed failed) override {
    if (eventId < 0) return failed();
    EventModel::CycleEventData data;
    data.EventId = eventId;
    succeeded(data);
  }
  void RequestRollRoulette(Lifetime&, int, int, OnRolled, Failed) override {}
  void RequestCycleEventMissionData(Lifetime&, int, OnMissions, Failed) override {}
  void RequestCycleEventMissionReceive(Lifetime&, EventModel::EventMissionCategory, std::vector<int>, OnReceived,
                                       Failed) override {}
  std::vector<Domain::Quest::Model::QuestPtr> GetCycleEventQuests(int eventId) const override {
    // An id without an entry gives an empty list, which is how a test describes an event that has
    // no quests.
    const auto found = quests.find(eventId);
    return found == quests.end() ? std::vector<Domain::Quest::Model::QuestPtr>{} : found->second;
  }
  EventModel::UserEventData GetUserEventData(int) const override { return {}; }
  std::string GetNoticeDetailUrl(int) const override { return {}; }
  int GetCycleEventQuestPoint(int, int) const override { return 0; }

  std::map<int, std::vector<Domain::Quest::Model::QuestPtr>> quests;
};

/// The presenter takes the locks; what they switch is not its business.
struct NoTouchLocks final : App::TouchSystem::ITouchEnableManager {
  void Disable(std::string_view) override {}
  void Enable(std::string_view) override {}
  void Clear() override {}
};

class QuestGenresPresenter : public testing::Test {
 protected:
  // Must stay ahead of the fakes, which bind a reference to it as they are constructed.
  Calls calls_;
  Genres view_{calls_};
  Pages pages_{calls_};
  Book book_;
  Bar bar_{calls_};
  Header header_{calls_};
  NoTouchLocks touch_;
  Events events_;
  EventModel::CycleEvent event_;
  Domain::User::Model::QuestSkipTicket tickets_;
  // Stays last, so that it is built after the objects it is given and destroyed before them.
  QuestGenres presenter_{view_, view_, {pages_, pages_, pages_, book_}, {touch_, bar_, header_}, events_, event_};
};

// The event's quests are those of the event opened, even when it has none: kept from the event opened before, they stood on
// the second event's page.
TEST_F(QuestGenresPresenter, AnEventOpensWithItsOwnQuestsAndOnlyThose) {
  events_.quests[1] = {
      std::make_shared<Domain::Quest::Model::Quest>(Domain::Quest::Model::Quest{.QuestSkip = {false, false, 0, tickets_}})};
  view_.openEvent.OnNext(1);
  EXPECT_EQ(event_.EventId(), 1);
  EXPECT_EQ(event_.EventQuestInfoList.size(), 1U);
  // The event's page is shown before the genres and the bar go. No profile entry is expected,
  // because this test fires the opening without the tap on the banner.
  EXPECT_EQ(calls_, (Calls{"event top shown", "genres hidden", "bar hidden"}));

  // Event 2 has no entry in quests, so a list kept from event 1 would show up here as one quest
  // instead of none.
  view_.openEvent.OnNext(2);
  EXPECT_EQ(event_.EventId(), 2);
  EXPECT_TRUE(event_.EventQuestInfoList.empty());
}

// The tap on the banner hid the header's profile for the event's page; a request that fails leaves the genres, which show it.
TEST_F(QuestGenresPresenter, AFailedEventGivesBackTheProfileThatTheTapHid) {
  // The tap and the opening are separate streams, and both are fired: the first accounts for
  // "profile hidden", the second makes the request that fails on the negative id.
  view_.clicked.OnNext({.ID = GenreId::CycleEvent, .EventID = -1});
  view_.openEvent.OnNext(-1);
  // The absence of "event top shown" and "genres hidden" matters as much as the two entries: the
  // failure must not change the page.
  EXPECT_EQ(calls_, (Calls{"profile hidden", "profile shown"}));
  EXPECT_FALSE(event_.EventData.has_value());
}

}  // namespace
}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter

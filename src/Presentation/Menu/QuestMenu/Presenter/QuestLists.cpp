/*
 * Moves the player through the quest menu's lists: genres, then chapters, then quests, then the
 * detail. Going forward, a presenter shows the next page and then hides its own. Going back, it is
 * the earlier page's presenter that hears the next page's back event, shows itself as it was and
 * hides the other. The quest list also readies the detail ahead of a tap, and `readied_`,
 * `readiedAt_` and the two lifetimes `readying_` and `opening_` track how far that has come.
 */
#include "Presentation/Menu/QuestMenu/Presenter/QuestLists.h"

#include "Core/FrameLoop.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

using Domain::Quest::Model::GenreId;
using Domain::Quest::Model::QuestChapter;
using Domain::Quest::Model::QuestGenre;
using Domain::Quest::Model::QuestPtr;

using App::TouchSystem::LockBetween;

QuestGenres::QuestGenres(IQuestGenresRenderer& view, IQuestGenreObservable& events, const Pages& pages, const Shell& shell,
                         Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& eventService,
                         Domain::Menu::CycleEventMenu::Model::ICycleEvent& event)
    : view_(view), pages_(pages), shell_(shell), eventService_(eventService), event_(event) {
  LockBetween(lifetime_, events.OnStartedAnimation(), events.OnEndedAnimation(), shell_.touch, TouchLock);
  LockBetween(lifetime_, events.OnStartedQuestGenresAnimation(), events.OnEndedQuestGenresAnimation(), shell_.touch, TouchLock);
  events.OnClick().Subscribe(lifetime_, [this](const QuestGenre& genre) {
    shell_.header.VisibleProfile(false);
    // These two genres leave through their own streams below. The profile is hidden before this
    // test, so it goes for them as well.
    if (genre.ID == GenreId::CycleEvent || genre.ID == GenreId::ScenarioBook) return;
    pages_.chapters.Show(genre.QuestChapterTabs, 0, false);
    LeaveForPage();
  });
  events.OnOpenCycleEvent().Subscribe(lifetime_, [this](int eventId) {
    // The event page's `Show` takes no arguments, so the shared `event_` is filled before it. The
    // carousel stays up until the data arrives, because leaving happens only in here.
    const auto opened = [this](const Domain::Menu::CycleEventMenu::Model::CycleEventData& data) {
      event_.EventData = data;
      event_.UserEventData = eventService_.GetUserEventData(data.EventId);
      // Those of this event, none included: another event's would stand on its page.
      event_.EventQuestInfoList = eventService_.GetCycleEventQuests(data.EventId);
      pages_.eventTop.Show();
      LeaveForPage();
    };
    // The tap hid the profile; a failed request must not leave it so, for nothing else changes.
    eventService_.RequestCycleEventData(lifetime_, eventId, opened, [this] { shell_.header.VisibleProfile(true); });
  });
  events.OnOpenScenarioBook().Subscribe(lifetime_, [this] {
    pages_.book.Show();
    LeaveForPage();
  });
  // Undoes what leaving did: the profile, the carousel and the bar all come back.
  pages_.chapterEvents.OnBack().Subscribe(lifetime_, [this] {
    shell_.header.VisibleProfile(true);
    view_.Show();
    pages_.chapters.Hide();
    shell_.bar.Render(true);
  });
}

void QuestGenres::Show(const Domain::Quest::Model::QuestGenres& questGenres) {
  shell_.header.VisibleProfile(true);
  view_.Show(questGenres);
}

// Called after the next page has been shown; the back handler in the constructor must restore
// whatever is hidden here.
void QuestGenres::LeaveForPage() {
  Hide();
  shell_.bar.Hide();
}

QuestChapters::QuestChapters(IQuestChaptersRenderer& view, IQuestChapterObservable& events,
                             Domain::Menu::QuestMenu::UseCase::IQuestsRenderable& quests, IQuestObservable& questEvents,
                             App::TouchSystem::ITouchEnableManager& touch, Domain::Home::UseCase::IMenuTransition& menus,
                             App::PopupTextSystem::IPopupTextSystem& popups)
    : view_(view), popups_(popups) {
  LockBetween(lifetime_, events.OnStartedAnimation(), events.OnEndedAnimation(), touch, TouchLock);
  events.OnClick().Subscribe(lifetime_, [this, &quests](const QuestChapter& chapter) {
    quests.Show(chapter, false);
    Hide();
  });
  events.OnLock().Subscribe(lifetime_, [this](const LockedTap<QuestChapter>& tap) {
    // A chapter has no hint of its own here: the text comes from the quest that locks it. Without
    // such a quest, or without a cell to place it at, no popup appears.
    const QuestPtr locked = tap.Locked.Quests.LockQuest();
    if (locked && tap.Cell) popups_.Show(*tap.Cell, locked->UnlockCondition.Hint(), App::PopupTextSystem::PopupPlace::Beside);
  });
  events.OnBackHome().Subscribe(lifetime_, [&menus] { menus.Transition(App::Menu::Home); });
  questEvents.OnBack().Subscribe(lifetime_, [this, &quests] {
    view_.Show();
    quests.Hide();
  });
}

void QuestChapters::Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab, bool isSkip) {
  view_.Show(tabs, selectedTab, isSkip);
}

Quests::Quests(IQuestsRenderer& view, IQuestObservable& events, const Pages& pages, IQuestDetailObservable& detailEvents,
               App::TouchSystem::ITouchEnableManager& touch, Domain::Home::UseCase::IMenuTransition& menus,
               Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& eventService,
               Domain::Menu::CycleEventMenu::Model::ICycleEvent& event, Domain::User::Model::UserQuests& userQuests,
               App::PopupTextSystem::IPopupTextSystem& popups, const FrameLoop& loop)
    : view_(view), detail_(pages.detail), touch_(touch), userQuests_(userQuests), popups_(popups), loop_(loop) {
  LockBetween(lifetime_, events.OnStartedAnimation(), events.OnEndedAnimation(), touch, TouchLock);
  events.OnClick().Subscribe(lifetime_, [this](const QuestPtr& quest) { Open(quest); });
  events.OnLock().Subscribe(lifetime_, [this](const LockedTap<QuestPtr>& tap) {
    if (tap.Cell) popups_.Show(*tap.Cell, tap.Locked->UnlockCondition.Hint(), App::PopupTextSystem::PopupPlace::Beside);
  });
  events.OnBackHome().Subscribe(lifetime_, [&menus] { menus.Transition(App::Menu::Home); });
  // An event quest was reached from the event page and returns there, with the user's event data
  // read anew before the page shows. Other quests return to this list. `pages` is captured by
  // value because the parameter ends with the constructor.
  detailEvents.OnBack().Subscribe(lifetime_, [this, pages, &eventService, &event](const QuestPtr& quest) {
    if (quest->QuestType() == Domain::Master::Model::QuestType::CycleEvent) {
      event.UserEventData = eventService.GetUserEventData(event.EventId());
      pages.eventTop.Show();
    } else {
      view_.Show();
    }
    pages.detail.Hide();
  });
}

void Quests::Show(const QuestChapter& questChapter, bool isSkip) {
  view_.Show(questChapter, isSkip);
  QuestPtr latest;
  for (const QuestPtr& quest : questChapter.Quests.Datas) {
    // Locked quests are neither registered nor readied. `latest` ends as the last open quest in
    // list order: open, open, locked gives the second. If all are locked it stays null and nothing
    // is readied ahead.
    if (quest->IsLock()) continue;
    userQuests_.RegisterUserQuest(quest->QuestType(), quest->ID, quest->ChapterID);
    quest->UpdateRegisteredUserQuests();
    latest = quest;
  }
  // The detail opens at a tap, in whose frame its pictures would otherwise be made; not in the frames that open the list.
  readying_.Clear();
  // Also gives the input back if an opening was still waiting, through the `OnEnd` set in `Open`.
  opening_.Clear();
  // Forgets the previous chapter's quest, so a tap that comes before the delay is over readies its
  // own quest.
  readied_ = nullptr;
  if (latest) {
    loop_.After(ReadyDetailAfterFrames).Subscribe(readying_, [this, latest] {
      detail_.Ready(latest);
      readied_ = latest;
      readiedAt_ = loop_.FrameCount();
    });
  }
}

// Drops the planned readying and any waiting opening along with the list, so no detail opens later
// over another page. Clearing `opening_` releases the touch lock too.
void Quests::Hide() {
  readying_.Clear();
  opening_.Clear();
  view_.Hide();
}

// Filling and laying out the detail and making its letters took longer than a frame may: a quest other than the one readied
// ahead is readied as that one is, while the list still shows, and the input waits for it.
void Quests::Open(const QuestPtr& quest) {
  // The planned readying must not fire after this, or it would fill the detail with `latest` in
  // place of the tapped quest.
  readying_.Clear();
  opening_.Clear();
  const std::int64_t frame = loop_.FrameCount();
  if (quest != readied_) {
    detail_.Ready(quest);
    readied_ = quest;
    readiedAt_ = frame;
  }
  // Frames still to wait, counted from when the quest was readied and not from the tap. If
  // `ReadyFrames` were 3, a quest readied at frame 100 and tapped at 101 would wait 2 frames, and
  // one tapped at 103 or later would open at once. A quest readied by this very tap waits the full
  // count.
  const std::int64_t left = readiedAt_ + Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable::ReadyFrames - frame;
  if (left <= 0) return ShowDetail(quest);
  touch_.Disable(OpenLock);
  // Tied to the end of `opening_` and not to the delayed call, so the lock is released whether the
  // wait runs out or `Hide` or `Show` cuts it short.
  opening_.OnEnd([this] { touch_.Enable(OpenLock); });
  loop_.After(static_cast<int>(left)).Subscribe(opening_, [this, quest] {
    opening_.Clear();
    ShowDetail(quest);
  });
}

void Quests::ShowDetail(const QuestPtr& quest) {
  // The readied state is used up by one opening. Coming back from the detail plans no new
  // readying, so the next tap, even on the same quest, readies again and waits.
  readied_ = nullptr;
  detail_.Show(quest);
  Hide();
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter

#include "Domain/Menu/QuestMenu/UseCase/QuestMenuTransition.h"

#include <utility>

#include "Core/FrameLoop.h"

namespace Vorlan::Domain::Menu::QuestMenu::UseCase {

using App::MenuManager::TransitionMenu;
using Master::Model::QuestType;

void DeckRefresh::All() const {
  const auto fetched = teamService.RequestGetTeams();
  teams.SetTeams(fetched);
  teamUpdate.SetTeams(fetched);
  const auto units = unitService.RequestGetUserUnits();
  unitSort.SetUnitList(units);
  teamAutoEdit.SetUnits(units);
  const auto gadgets = gadgetService.RequestGetGadgets();
  gadgetSort.SetGadgetList(gadgets);
  gadgetAutoEdit.SetGadgets(gadgets);
}

namespace {

/// Whether `place` names a quest, whose detail a return lands on when the quest is open.
bool IsReturnToDetail(const SceneDTO::ToHomeDTO& place) {
  return !place.IsScenarioBook && place.QuestType != QuestType{} && place.QuestType != QuestType::CycleEvent && place.QuestID > 0;
}

/// The open quest that `place` names, which a return lands on the detail of; none for the other returns.
Quest::Model::QuestPtr ReturnedQuest(const Quest::Model::QuestGenres& genres, const SceneDTO::ToHomeDTO& place) {
  if (!IsReturnToDetail(place)) return nullptr;
  const auto* genre = genres.GetGenre(place.QuestType);
  const auto* tab = genre ? genre->GetQuestChapterTab(place.QuestType) : nullptr;
  const auto* chapter = tab ? tab->QuestChapters.GetQuestChapter(place.ChapterID) : nullptr;
  if (!chapter || chapter->IsLock()) return nullptr;
  auto quest = chapter->Quests.GetQuest(place.QuestID);
  return quest && !quest->IsLock() ? quest : nullptr;
}

}  // namespace

QuestMenuTransition::QuestMenuTransition(const Pages& pages, const Services& services, const Shell& shell,
                                         const DeckRefresh& refresh, SceneDTO::ToHomeDTO& handOver,
                                         CycleEventMenu::Model::ICycleEvent& event, const FrameLoop& loop)
    : pages_(pages), services_(services), shell_(shell), refresh_(refresh), handOver_(handOver), event_(event), loop_(loop) {
  const auto isToQuests = [this](const TransitionMenu& change) {
    return shell_.menus.IsMatchMenu(App::Menu::Quest, change.NextMenu);
  };
  // A route put off to the next frame goes with any change of menu: one that a tap begins in between leaves the quest menu,
  // whose pages must not open behind it nor take the change's touch lock away.
  shell_.menus.OnMenuChangeStart().Subscribe(lifetime_, [this, isToQuests](const TransitionMenu& change) {
    routing_.Clear();
    early_ = {};
    isElsewhere_ = !isToQuests(change);
  });
  shell_.menus.OnMenuChangeStart().Where(isToQuests).Subscribe(lifetime_, [this](const TransitionMenu&) {
    refresh_.All();
    pages_.genres.Hide();
    HideInnerPages();
  });
  shell_.menus.OnMenuHideCompleted().Subscribe(lifetime_, [this](const App::MenuManager::IMenu*) { Uncover(); });
  shell_.menus.OnMenuChanged().Where(isToQuests).Subscribe(lifetime_, [this](const TransitionMenu&) {
    isElsewhere_ = false;
    if (early_.isAsked) {
      early_.isArrived = true;
      Uncover();
      // The header and the bar come back with the menu's arrival, after a page that left them: they go again, and the locks
      // that the page's opening would have cleared are cleared now.
      if (early_.hasLeftTopPage) {
        LeaveTopPage();
        shell_.touch.Clear();
      }
      return;
    }
    HideInnerPages();
    AskGenres();
  });
  shell_.menus.OnShowStarted(App::Menu::Quest).Subscribe(lifetime_, [this](const App::MenuManager::MenuParameter& shown) {
    const auto* lineups = shown.As<std::vector<HomeMenu::Model::EventLineup>>();
    eventLineups_ = lineups ? std::optional(*lineups) : std::nullopt;
    // A return to a quest's detail asks as the menu before begins to leave, so that the detail is readied in the frames of its
    // leaving and comes with the quest menu, rather than after some frames of an empty one. A refused answer leaves the quest
    // menu with its bar, as when it is asked once the menu is there.
    if (IsReturnToDetail(handOver_)) {
      early_.isAsked = true;
      AskGenres();
    }
  });
}

void QuestMenuTransition::AskGenres() {
  // Its answer is kept through any change of menu: an ask made again while this one is out is dropped.
  const auto route = [this](const Quest::Model::QuestGenres& genres) { Route(genres); };
  services_.quests.RequestGetQuestGenres(lifetime_, eventLineups_ ? *eventLineups_ : services_.home.GetEventLineups(), route, {});
}

void QuestMenuTransition::Uncover() {
  if (!early_.isAsked || early_.isUncovered) return;
  early_.isUncovered = true;
  if (auto route = std::exchange(early_.route, {})) route();
}

void QuestMenuTransition::HideInnerPages() {
  pages_.chapters.Hide();
  pages_.quests.Hide();
  pages_.detail.Hide();
  pages_.deck.Hide();
  pages_.eventTop.Hide();
  pages_.bookGenres.Hide();
  pages_.bookChapters.Hide();
  pages_.bookEpisodes.Hide();
}

void QuestMenuTransition::LeaveTopPage() {
  if (early_.isAsked) early_.hasLeftTopPage = true;
  shell_.bar.Hide();
  shell_.header.VisibleProfile(false);
}

void QuestMenuTransition::Route(const Quest::Model::QuestGenres& genres) {
  // Genres that come once a change to another menu has begun read the hand-over and open no page behind that menu.
  if (isElsewhere_) {
    handOver_ = {};
    return;
  }
  // A return to a quest's detail fills the genres, chapters and quests and shows the detail in one frame; the detail's text
  // and pictures are readied in the frames before, while the menu still waits, so that they do not add to it. The hand-over is
  // this answer's alone, also when a change of menu drops the route: the next opening lands on the genres.
  routing_.Clear();
  const SceneDTO::ToHomeDTO place = std::exchange(handOver_, {});
  if (const auto quest = ReturnedQuest(genres, place)) {
    pages_.detail.Ready(quest);
    loop_.After(IQuestDetailRenderable::ReadyFrames).Subscribe(routing_, [this, genres, place] {
      RouteOnceUncovered(genres, place);
    });
    return;
  }
  RouteOnceUncovered(genres, place);
}

void QuestMenuTransition::RouteOnceUncovered(const Quest::Model::QuestGenres& genres, const SceneDTO::ToHomeDTO& place) {
  // Early, the pages open once the menu before has gone, in the quest menu still hidden, so that it shows with them.
  if (early_.isAsked && !early_.isUncovered) {
    early_.route = [this, genres, place] { RouteNow(genres, place); };
    return;
  }
  RouteNow(genres, place);
}

void QuestMenuTransition::RouteNow(const Quest::Model::QuestGenres& genres, const SceneDTO::ToHomeDTO& place) {
  pages_.genres.Show(genres);
  refresh_.All();
  const bool hasBook = place.QuestType == QuestType::Main || place.QuestType == QuestType::CycleEvent;
  if (place.IsScenarioBook && hasBook) return ReopenBook(place);
  if (place.QuestType == QuestType::CycleEvent) return ReopenEvent(place.ChapterID);
  if (place.IsScenarioBook || !ReopenQuests(genres, place)) pages_.genres.StartAnimation();
}

void QuestMenuTransition::ReopenBook(const SceneDTO::ToHomeDTO& place) {
  const auto show = [this, chapterId = place.ChapterID](const Quest::Model::ScenarioBookChapters& chapters) {
    LeaveTopPage();
    pages_.genres.Hide();
    pages_.bookChapters.SetChapters(chapters);
    const auto* chapter = chapters.GetScenarioBookChapter(chapterId);
    chapter ? pages_.bookEpisodes.Show(*chapter) : pages_.bookChapters.Show();
  };
  const auto stay = [this] { pages_.genres.StartAnimation(); };
  place.QuestType == QuestType::Main ? services_.books.RequestMainScenarioLineups(lifetime_, show, stay)
                                     : services_.books.RequestEventScenarioLineups(lifetime_, show, stay);
}

void QuestMenuTransition::ReopenEvent(int eventId) {
  LeaveTopPage();
  const auto show = [this](const CycleEventMenu::Model::CycleEventData& data) {
    pages_.genres.Hide();
    event_.EventData = data;
    event_.UserEventData = services_.events.GetUserEventData(data.EventId);
    if (auto quests = services_.events.GetCycleEventQuests(data.EventId); !quests.empty())
      event_.EventQuestInfoList = std::move(quests);
    pages_.eventTop.Show();
  };
  // The genres have no way out of their own: a failed request gives the bar and the profile back.
  const auto stay = [this] {
    shell_.bar.Render(true);
    shell_.header.VisibleProfile(true);
    pages_.genres.StartAnimation();
  };
  services_.events.RequestCycleEventData(lifetime_, eventId, show, stay);
}

bool QuestMenuTransition::ReopenQuests(const Quest::Model::QuestGenres& genres, const SceneDTO::ToHomeDTO& place) {
  const auto* genre = place.QuestType == QuestType{} ? nullptr : genres.GetGenre(place.QuestType);
  const auto* tab = genre ? genre->GetQuestChapterTab(place.QuestType) : nullptr;
  if (!tab) return false;
  LeaveTopPage();
  pages_.genres.Hide();
  // Until the menu has arrived, the change holds the input.
  if (!early_.isAsked || early_.isArrived) shell_.touch.Clear();

  const auto* chapter = tab->QuestChapters.GetQuestChapter(place.ChapterID);
  const bool isOpen = chapter && !chapter->IsLock();
  pages_.chapters.Show(genre->QuestChapterTabs, static_cast<int>(tab - genre->QuestChapterTabs.data()), isOpen);
  if (!isOpen) return true;
  pages_.chapters.Hide();
  pages_.quests.Show(*chapter, place.QuestID > 0);
  if (const auto quest = chapter->Quests.GetQuest(place.QuestID); quest && !quest->IsLock()) {
    pages_.detail.Show(quest);
    pages_.quests.Hide();
  }
  return true;
}

}  // namespace Vorlan::Domain::Menu::QuestMenu::UseCase

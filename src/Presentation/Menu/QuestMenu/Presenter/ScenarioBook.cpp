/*
 * Wires the story book's three screens together: each constructor subscribes to its view's events,
 * and each handler hides its own view before it opens the next one. Control runs from the genres,
 * through a lineup request, to the chapters, then to the episodes, the summary modal and the
 * replay. The way back runs in reverse, and the home button leaves from each screen. The
 * subscriptions are bound to the presenter's lifetime_, while the views and services are held by
 * reference, so they must outlive it.
 */
#include "Presentation/Menu/QuestMenu/Presenter/ScenarioBook.h"

#include "App/Modal/AbstractModal.h"
#include "Domain/SceneDTO/ToHomeDTO.h"

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

using Domain::Master::Model::QuestType;
using Domain::Quest::Model::ScenarioBookChapter;
using Book = Domain::Quest::Model::ScenarioBookChapters;
using Domain::Quest::Model::ScenarioBookEpisode;

namespace {

constexpr const char* ChaptersTouchLock = "ScenarioBookChapters";
constexpr const char* EpisodesTouchLock = "ScenarioBookEpisodes";

}  // namespace

ScenarioBookGenres::ScenarioBookGenres(IScenarioBookGenresRenderer& view, IScenarioBookGenresObservable& events,
                                       Domain::Home::UseCase::IMenuTransition& menus,
                                       Domain::Menu::QuestMenu::UseCase::IScenarioBookChaptersRenderable& chapters,
                                       Domain::Menu::QuestMenu::UseCase::IScenarioBookService& books, const Shell& shell)
    : view_(view) {
  // A failed request leaves the books as they were.
  const auto open = [this, &chapters](bool isMain) {
    // Runs only when the lineups have arrived, so the genres stay on screen while the request is
    // under way. isMain is fixed by the button that was tapped and is not read from the book.
    return [this, &chapters, isMain](const Book& book) {
      view_.Hide();
      chapters.Open(book, isMain);
    };
  };
  events.OnClickMainStory().Subscribe(lifetime_,
                                      [this, &books, open] { books.RequestMainScenarioLineups(lifetime_, open(true), {}); });
  events.OnClickEventStory().Subscribe(lifetime_,
                                       [this, &books, open] { books.RequestEventScenarioLineups(lifetime_, open(false), {}); });
  // The shell is captured by value, which copies its references: the Shell argument itself may end
  // with the constructor, but the objects it names may not.
  events.OnBack().Subscribe(lifetime_, [this, shell] {
    view_.Hide();
    shell.bar.Render(true);
    shell.header.VisibleProfile(true);
    shell.questGenres.Show();
  });
  events.OnHome().Subscribe(lifetime_, [this, &menus] {
    view_.Hide();
    menus.Transition(App::Menu::Home);
  });
}

ScenarioBookChapters::ScenarioBookChapters(IScenarioBookChaptersRenderer& view, IScenarioBookChaptersObservable& events,
                                           IScenarioBookGenresRenderer& genres, Domain::Home::UseCase::IMenuTransition& menus,
                                           IScenarioBookEpisodesRenderer& episodes, App::TouchSystem::ITouchEnableManager& touch)
    : view_(view) {
  // The lock spans the view's start and end signals, under a name that differs from the one the
  // episodes use.
  App::TouchSystem::LockBetween(lifetime_, events.OnStartedAnimation(), events.OnEndedAnimation(), touch, ChaptersTouchLock);
  events.OnClickChapter().Subscribe(lifetime_, [this, &episodes](const ScenarioBookChapter& chapter) {
    view_.Hide();
    episodes.Show(chapter);
  });
  events.OnBack().Subscribe(lifetime_, [this, &genres] {
    view_.Hide();
    genres.Show();
  });
  events.OnHome().Subscribe(lifetime_, [this, &menus] {
    view_.Hide();
    menus.Transition(App::Menu::Home);
  });
}

void ScenarioBookChapters::Show(const Book& chapters) {
  chapters_ = chapters;
  Show();
}

// Drops the kept book, so that a later Show() without arguments lets the view come back as it was
// and does not draw an older book over this one.
void ScenarioBookChapters::Open(const Book& chapters, bool isMain) {
  chapters_.reset();
  view_.Show(chapters, isMain);
}

void ScenarioBookChapters::Show() {
  // Nothing is kept after Open, or before a first book: the view then restores its own state.
  if (!chapters_) return view_.Show();
  view_.Show(*chapters_, chapters_->QuestType() == QuestType::Main);
}

ScenarioBookEpisodes::ScenarioBookEpisodes(IScenarioBookEpisodesRenderer& view, IScenarioBookEpisodesObservable& events,
                                           Domain::Home::UseCase::IMenuTransition& menus,
                                           Domain::Menu::QuestMenu::UseCase::IScenarioBookChaptersRenderable& chapters,
                                           Modal::Presenter::IModalRenderable& modals, App::Scenario::IAdventureManager& story,
                                           App::TouchSystem::ITouchEnableManager& touch)
    : view_(view), modals_(modals), story_(story) {
  App::TouchSystem::LockBetween(lifetime_, events.OnStartedAnimation(), events.OnEndedAnimation(), touch, EpisodesTouchLock);
  events.OnClickEpisode().Subscribe(lifetime_, [this](const ScenarioBookEpisode& episode) {
    App::Modal::AbstractModal* modal =
        modals_.Open(std::make_shared<Domain::Menu::QuestMenu::Model::ScenarioBookSummaryParameters>(episode));
    // The cast gives null both for a null modal and for one that offers no start event; the click
    // then goes no further.
    auto* summary = dynamic_cast<IScenarioBookSummaryObservable*>(modal);
    if (!summary) return;
    // The summary can outlive this presenter, which goes with the home scene: then it only closes.
    summary->OnScenarioStart().Subscribe(
        modal->GetLifetime(), [modal, replay = lifetime_.Guard([this](const ScenarioBookEpisode& chosen) { Replay(chosen); })](
                                  const ScenarioBookEpisode& chosen) mutable {
          modal->Close();
          replay(chosen);
        });
  });
  events.OnBack().Subscribe(lifetime_, [this, &chapters] {
    view_.Hide();
    chapters.Show();
  });
  events.OnHome().Subscribe(lifetime_, [this, &menus] {
    view_.Hide();
    menus.Transition(App::Menu::Home);
  });
}

void ScenarioBookEpisodes::Replay(const ScenarioBookEpisode& episode) {
  // A CycleEvent episode is found again by its group, any other by its chapter. With
  // ScenarioGroupId 12 and ChapterId 3, the home scene gets 12 for an event and 3 for the main
  // story.
  const bool isEvent = episode.QuestType == QuestType::CycleEvent;
  story_.PlayScenarios({
      .ScenarioParameters = episode.ScenarioParameters,
      .Timing = App::Scenario::ScenarioPlayTiming::Start,
      .IsResumeBgm = true,
      .NextScene = App::Scenario::Const::HomeSceneName,
      .NextSceneParameter = Domain::SceneDTO::ToHomeDTO{.QuestType = episode.QuestType,
                                                        .ChapterID = isEvent ? episode.ScenarioGroupId : episode.ChapterId,
                                                        .QuestID = -1,
                                                        .IsScenarioBook = true},
  });
}

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter

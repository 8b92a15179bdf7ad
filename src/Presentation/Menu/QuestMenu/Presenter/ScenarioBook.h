/*
 * Declares the story book's view contracts and the three presenters that drive them. For each
 * screen a renderer takes commands and an observable reports what the player did, so a presenter
 * never needs the concrete view. Events enter through the streams passed to a constructor, and
 * results leave through the renderers or through another screen's renderable interface. The
 * presenters own none of what they are given: they keep references, so views and services have to
 * live longer.
 */
#pragma once

#include "App/Scenario/ScenarioParameter.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

/// The story book of the quest menu: the main story or the events', a book's chapters, a chapter's episodes, and the replay of
/// an episode, after which the game comes back to the same chapter. Each presenter is built once by the quest menu's container.
namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

// Besides its own presenter, the chapters presenter calls Show here directly on the way back, so
// showing must not depend on anything the genres presenter does first.
class IScenarioBookGenresRenderer {
 public:
  virtual ~IScenarioBookGenresRenderer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IScenarioBookGenresObservable {
 public:
  virtual ~IScenarioBookGenresObservable() = default;
  [[nodiscard]] virtual Stream<> OnClickMainStory() const = 0;
  [[nodiscard]] virtual Stream<> OnClickEventStory() const = 0;
  [[nodiscard]] virtual Stream<> OnBack() const = 0;
  [[nodiscard]] virtual Stream<> OnHome() const = 0;
};

class IScenarioBookChaptersRenderer {
 public:
  virtual ~IScenarioBookChaptersRenderer() = default;
  // isMain comes separately because a caller of Open states it outright, while a kept book has it
  // worked out from its quest type.
  virtual void Show(const Domain::Quest::Model::ScenarioBookChapters& chapters, bool isMain) = 0;
  /// Shows it again as it was.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IScenarioBookChaptersObservable {
 public:
  virtual ~IScenarioBookChaptersObservable() = default;
  // This and OnEndedAnimation mark the two ends of the touch lock, so a view that reports a start
  // has to report the end as well.
  [[nodiscard]] virtual Stream<> OnStartedAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnEndedAnimation() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::ScenarioBookChapter> OnClickChapter() const = 0;
  [[nodiscard]] virtual Stream<> OnBack() const = 0;
  [[nodiscard]] virtual Stream<> OnHome() const = 0;
};

class IScenarioBookEpisodesRenderer {
 public:
  virtual ~IScenarioBookEpisodesRenderer() = default;
  virtual void Show(const Domain::Quest::Model::ScenarioBookChapter& chapter) = 0;
  virtual void Hide() = 0;
};

class IScenarioBookEpisodesObservable {
 public:
  virtual ~IScenarioBookEpisodesObservable() = default;
  [[nodiscard]] virtual Stream<> OnStartedAnimation() const = 0;
  [[nodiscard]] virtual Stream<> OnEndedAnimation() const = 0;
  [[nodiscard]] virtual Stream<Domain::Quest::Model::ScenarioBookEpisode> OnClickEpisode() const = 0;
  [[nodiscard]] virtual Stream<> OnBack() const = 0;
  [[nodiscard]] virtual Stream<> OnHome() const = 0;
};

// Has to be implemented by the very modal that opens for ScenarioBookSummaryParameters, since the
// episodes presenter finds it with a dynamic_cast on that modal.
class IScenarioBookSummaryObservable {
 public:
  virtual ~IScenarioBookSummaryObservable() = default;
  // The episode it carries is the one replayed, not the one that was clicked to open the summary.
  [[nodiscard]] virtual Stream<Domain::Quest::Model::ScenarioBookEpisode> OnScenarioStart() const = 0;
};

/// The two books: the main story and the events'.
class ScenarioBookGenres final : public Domain::Menu::QuestMenu::UseCase::IScenarioBookGenresRenderable, public Subscriber {
 public:
  // What the back button brings back: the bar, the profile in the header and the quest genres. It
  // holds references only, so a copy is cheap and refers to the same objects.
  struct Shell {
    IQuestGenresRenderer& questGenres;
    Domain::Home::UseCase::IGlobalMenuRender& bar;
    Domain::Home::UseCase::IHeaderRender& header;
  };

  ScenarioBookGenres(IScenarioBookGenresRenderer& view, IScenarioBookGenresObservable& events,
                     Domain::Home::UseCase::IMenuTransition& menus,
                     Domain::Menu::QuestMenu::UseCase::IScenarioBookChaptersRenderable& chapters,
                     Domain::Menu::QuestMenu::UseCase::IScenarioBookService& books, const Shell& shell);

  // Touches the view alone; the bar and the header are restored by the back handler, not by Hide.
  void Show() override { view_.Show(); }
  void Hide() override { view_.Hide(); }

 private:
  IScenarioBookGenresRenderer& view_;
};

/// The chapters of one book. It keeps the book that it was last given, so that the way back from the episodes shows it again.
class ScenarioBookChapters final : public Domain::Menu::QuestMenu::UseCase::IScenarioBookChaptersRenderable, public Subscriber {
 public:
  ScenarioBookChapters(IScenarioBookChaptersRenderer& view, IScenarioBookChaptersObservable& events,
                       IScenarioBookGenresRenderer& genres, Domain::Home::UseCase::IMenuTransition& menus,
                       IScenarioBookEpisodesRenderer& episodes, App::TouchSystem::ITouchEnableManager& touch);

  // Keeps a copy of the book and draws it, with the main or event look taken from the book's quest
  // type.
  void Show(const Domain::Quest::Model::ScenarioBookChapters& chapters) override;
  void Open(const Domain::Quest::Model::ScenarioBookChapters& chapters, bool isMain) override;
  void Show() override;
  void Hide() override { view_.Hide(); }
  // Replaces the kept book without drawing it; the next Show() without arguments displays it.
  void SetChapters(const Domain::Quest::Model::ScenarioBookChapters& chapters) override { chapters_ = chapters; }

 private:
  IScenarioBookChaptersRenderer& view_;
  // Empty until Show or SetChapters gives a book, and again after Open. Empty means that the view
  // restores what it last had.
  std::optional<Domain::Quest::Model::ScenarioBookChapters> chapters_;
};

/// The episodes of one chapter, each replayed after its summary.
class ScenarioBookEpisodes final : public Domain::Menu::QuestMenu::UseCase::IScenarioBookEpisodesRenderable, public Subscriber {
 public:
  // Takes the chapters as a renderable and not as a bare view, so that going back passes through
  // the choice between the kept book and the view's own state.
  ScenarioBookEpisodes(IScenarioBookEpisodesRenderer& view, IScenarioBookEpisodesObservable& events,
                       Domain::Home::UseCase::IMenuTransition& menus,
                       Domain::Menu::QuestMenu::UseCase::IScenarioBookChaptersRenderable& chapters,
                       Modal::Presenter::IModalRenderable& modals, App::Scenario::IAdventureManager& story,
                       App::TouchSystem::ITouchEnableManager& touch);

  void Show(const Domain::Quest::Model::ScenarioBookChapter& chapter) override { view_.Show(chapter); }
  void Hide() override { view_.Hide(); }

 private:
  // Plays the episode's scenarios and names the home scene as the next one, with the parameters
  // that lead back to the chapter.
  void Replay(const Domain::Quest::Model::ScenarioBookEpisode& episode);

  IScenarioBookEpisodesRenderer& view_;
  Modal::Presenter::IModalRenderable& modals_;
  App::Scenario::IAdventureManager& story_;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter

#pragma once

#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEvent.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/UserCollections.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"
#include "Presentation/Menu/TeamMenu/Presenter/TeamMenuPresenters.h"

/// The presenters of the quest menu's three lists: genres, a genre's chapters and a chapter's quests. Each is built once by the
/// quest menu's container, lives until the home scene ends, and handles the back button of the page that it opens.
namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Presentation::Menu::QuestMenu::Presenter {

/// The carousel of genres, the first page of the quest menu.
class QuestGenres final : public Subscriber, public Domain::Menu::QuestMenu::UseCase::IQuestGenresRenderable {
 public:
  static constexpr const char* TouchLock = "QuestGenres";

  struct Pages {
    Domain::Menu::QuestMenu::UseCase::IQuestChaptersRenderable& chapters;
    IQuestChapterObservable& chapterEvents;
    Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable& eventTop;
    Domain::Menu::QuestMenu::UseCase::IScenarioBookGenresRenderable& book;
  };
  struct Shell {
    App::TouchSystem::ITouchEnableManager& touch;
    Domain::Home::UseCase::IGlobalMenuRender& bar;
    Domain::Home::UseCase::IHeaderRender& header;
  };

  QuestGenres(IQuestGenresRenderer& view, IQuestGenreObservable& events, const Pages& pages, const Shell& shell,
              Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& eventService,
              Domain::Menu::CycleEventMenu::Model::ICycleEvent& event);

  void Show(const Domain::Quest::Model::QuestGenres& questGenres) override;
  void Hide() override { view_.Hide(); }
  void StartAnimation() override { view_.StartAnimation(); }

 private:
  void LeaveForPage();

  IQuestGenresRenderer& view_;
  Pages pages_;
  Shell shell_;
  Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& eventService_;
  Domain::Menu::CycleEventMenu::Model::ICycleEvent& event_;
};

/// Hides the whole header while the hero list or the gadget screen of the team editor lies over the quest menu, as in the team
/// menu.
using HeaderUpdate = TeamMenu::Presenter::HeaderUpdate;

/// The chapters of one genre, a tab for each kind.
class QuestChapters final : public Subscriber, public Domain::Menu::QuestMenu::UseCase::IQuestChaptersRenderable {
 public:
  static constexpr const char* TouchLock = "QuestChapters";

  QuestChapters(IQuestChaptersRenderer& view, IQuestChapterObservable& events,
                Domain::Menu::QuestMenu::UseCase::IQuestsRenderable& quests, IQuestObservable& questEvents,
                App::TouchSystem::ITouchEnableManager& touch, Domain::Home::UseCase::IMenuTransition& menus,
                App::PopupTextSystem::IPopupTextSystem& popups);

  void Show(const std::vector<Domain::Quest::Model::QuestChapterTab>& tabs, int selectedTab, bool isSkip) override;
  void Hide() override { view_.Hide(); }

 private:
  IQuestChaptersRenderer& view_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
};

/// The quests of one chapter. Showing them marks the open ones as seen.
class Quests final : public Subscriber, public Domain::Menu::QuestMenu::UseCase::IQuestsRenderable {
 public:
  static constexpr const char* TouchLock = "Quests";
  /// Held from a tap on a quest until its detail shows.
  static constexpr const char* OpenLock = "QuestsOpen";

  struct Pages {
    Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable& detail;
    Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable& eventTop;
  };

  Quests(IQuestsRenderer& view, IQuestObservable& events, const Pages& pages, IQuestDetailObservable& detailEvents,
         App::TouchSystem::ITouchEnableManager& touch, Domain::Home::UseCase::IMenuTransition& menus,
         Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& eventService,
         Domain::Menu::CycleEventMenu::Model::ICycleEvent& event, Domain::User::Model::UserQuests& userQuests,
         App::PopupTextSystem::IPopupTextSystem& popups, const FrameLoop& loop);

  /// The detail is readied this many frames after the list shows, with the last open quest, which a player most likely plays:
  /// past the frames that may wait for the list's own pictures, so that its first frames do not follow them.
  static constexpr int ReadyDetailAfterFrames = 4;

  void Show(const Domain::Quest::Model::QuestChapter& questChapter, bool isSkip) override;
  void Hide() override;

 private:
  /// Shows the quest's detail once it is ready: at once for the quest readied ahead, and otherwise in the frames that ready it.
  void Open(const Domain::Quest::Model::QuestPtr& quest);
  void ShowDetail(const Domain::Quest::Model::QuestPtr& quest);

  IQuestsRenderer& view_;
  Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable& detail_;
  App::TouchSystem::ITouchEnableManager& touch_;
  Domain::User::Model::UserQuests& userQuests_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  const FrameLoop& loop_;
  Lifetime readying_;
  Lifetime opening_;
  /// The quest that the detail was last readied with, and in which frame, until the detail shows.
  Domain::Quest::Model::QuestPtr readied_;
  std::int64_t readiedAt_ = 0;
};

}  // namespace Vorlan::Presentation::Menu::QuestMenu::Presenter

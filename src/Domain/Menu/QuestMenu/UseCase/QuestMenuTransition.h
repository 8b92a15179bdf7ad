#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "App/MenuManager/IMenuSystem.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "Domain/Gadget/UseCase/IGadgetService.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEvent.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Domain/Team/Model/GadgetAutoEdit.h"
#include "Domain/Team/Model/GadgetSort.h"
#include "Domain/Team/Model/TeamAutoEdit.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Unit/Model/UnitSort.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Domain::Menu::QuestMenu::UseCase {

/// Hands the player's teams, heroes and gadgets, as they are now, to the deck selection's models.
struct DeckRefresh {
  Team::UseCase::ITeamService& teamService;
  Unit::UseCase::IUnitService& unitService;
  Gadget::UseCase::IGadgetService& gadgetService;
  Team::Model::ITeams& teams;
  ITeamUpdate& teamUpdate;
  Unit::Model::IUnitSort& unitSort;
  Team::Model::ITeamAutoEdit& teamAutoEdit;
  Team::Model::IGadgetSort& gadgetSort;
  Team::Model::IGadgetAutoEdit& gadgetAutoEdit;

  void All() const;
};

/// Prepares the quest menu when it opens, and reopens it where the player left it for a battle or a story.
class QuestMenuTransition : public Subscriber {
 public:
  struct Pages {
    IQuestGenresRenderable& genres;
    IQuestChaptersRenderable& chapters;
    IQuestsRenderable& quests;
    IQuestDetailRenderable& detail;
    IDeckSelectRenderable& deck;
    CycleEventMenu::UseCase::ICycleEventMenuTopRenderable& eventTop;
    IScenarioBookGenresRenderable& bookGenres;
    IScenarioBookChaptersRenderable& bookChapters;
    IScenarioBookEpisodesRenderable& bookEpisodes;
  };
  struct Services {
    IQuestService& quests;
    IScenarioBookService& books;
    CycleEventMenu::UseCase::ICycleEventService& events;
    Home::UseCase::IHomeService& home;
  };
  struct Shell {
    App::MenuManager::IMenuSystemObservable& menus;
    App::TouchSystem::ITouchEnableManager& touch;
    Home::UseCase::IHeaderRender& header;
    Home::UseCase::IGlobalMenuRender& bar;
  };

  QuestMenuTransition(const Pages& pages, const Services& services, const Shell& shell, const DeckRefresh& refresh,
                      SceneDTO::ToHomeDTO& handOver, CycleEventMenu::Model::ICycleEvent& event, const FrameLoop& loop);

 private:
  void HideInnerPages();
  void LeaveTopPage();
  void AskGenres();
  /// The menu before has gone, or the quest menu is there.
  void Uncover();
  void Route(const Quest::Model::QuestGenres& genres);
  void RouteOnceUncovered(const Quest::Model::QuestGenres& genres, const SceneDTO::ToHomeDTO& place);
  void RouteNow(const Quest::Model::QuestGenres& genres, const SceneDTO::ToHomeDTO& place);
  void ReopenBook(const SceneDTO::ToHomeDTO& place);
  void ReopenEvent(int eventId);
  /// False when the genres have no list for the kind.
  bool ReopenQuests(const Quest::Model::QuestGenres& genres, const SceneDTO::ToHomeDTO& place);

  Pages pages_;
  Services services_;
  Shell shell_;
  DeckRefresh refresh_;
  SceneDTO::ToHomeDTO& handOver_;
  CycleEventMenu::Model::ICycleEvent& event_;
  const FrameLoop& loop_;
  /// Those that the menu was opened with, if any.
  std::optional<std::vector<HomeMenu::Model::EventLineup>> eventLineups_;
  /// A route put off to the next frame, dropped by the next change of menu.
  Lifetime routing_;
  /// A change to the menu that returns to a quest's detail: its genres asked as it began, whether the menu before has gone and
  /// whether the quest menu has arrived, the route that waits for the first, and whether a page opened early has left the
  /// header and the bar. The next change of menu drops it.
  struct Early {
    bool isAsked = false;
    bool isUncovered = false;
    bool isArrived = false;
    bool hasLeftTopPage = false;
    std::function<void()> route;
  };
  Early early_;
  /// A change to another menu has begun since the quest menu last began to come.
  bool isElsewhere_ = false;
};

}  // namespace Vorlan::Domain::Menu::QuestMenu::UseCase

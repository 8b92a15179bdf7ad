#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/Sound/ISoundPlayer.h"
#include "App/Time/IGameTime.h"
#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/User/Model/UserCollections.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Interface/CycleEventViews.h"
#include "Presentation/Menu/QuestMenu/Presenter/Interface/QuestMenuViews.h"

/// The presenters of the cycle event's page on the quest menu: its top and its list of quests. Each is built once by the quest
/// menu's container and lives until the home scene ends.
namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter {

/// Fills the page from the open event that the quest menu stored on the scene's event model, and handles its four buttons.
class CycleEventTop final : public Subscriber, public Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable {
 public:
  struct Views {
    ICycleEventTopRenderer& top;
    ICycleEventTopObseavable& topEvents;
    IEventQuestListRenderer& quests;
    IRouletteRenderer& roulette;
    IBingoRenderer& bingo;
  };
  struct Shell {
    QuestMenu::Presenter::IQuestGenresRenderer& genres;
    Domain::Home::UseCase::IGlobalMenuRender& bar;
    Domain::Home::UseCase::IMenuTransition& menus;
    Domain::Home::UseCase::IHeaderRender& header;
    App::Modal::IModalSystem& modals;
    App::Sound::ISoundPlayer& sound;
    Domain::AppLinker::UseCase::IAppLinker& links;
  };
  struct Player {
    const Domain::User::Model::IUser& user;
    Domain::User::Model::UserQuests& userQuests;
    const App::Time::IGameTime& time;
  };

  CycleEventTop(Domain::Menu::CycleEventMenu::Model::ICycleEvent& event, const Views& views, const Shell& shell,
                const Player& player, Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service,
                Domain::Menu::CycleEventMenu::UseCase::ICycleEventMissionRenderable& missions);

  void Show() override;
  void Hide() override { views_.top.Hide(); }

 private:
  void OpenNotice();
  void OpenMissions();

  Domain::Menu::CycleEventMenu::Model::ICycleEvent& event_;
  Views views_;
  Shell shell_;
  Player player_;
  Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& service_;
  Domain::Menu::CycleEventMenu::UseCase::ICycleEventMissionRenderable& missions_;
};

/// Opens the detail of a tapped quest, or says what unlocks a locked one. An ended quest period does not stop it.
class EventQuestList final : public Subscriber {
 public:
  EventQuestList(IEventQuestListObservable& events, Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable& detail,
                 Domain::Menu::CycleEventMenu::UseCase::ICycleEventMenuTopRenderable& top, ICycleEventTopRenderer& topView,
                 App::PopupTextSystem::IPopupTextSystem& popups);
};

}  // namespace Vorlan::Presentation::Menu::CycleEventMenu::Presenter

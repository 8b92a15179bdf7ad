/*
 * Declares the presenters that stand between the home menu's views and the domain services. Most
 * implement a renderable interface, through which the domain side pushes banners, badges and run
 * state down to a view, while taps come up through subscriptions made in the constructors. They
 * own neither views nor services: what they keep are references, which must outlive them.
 * Subscriber supplies the lifetime_ that the handlers are tied to.
 */
#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/Time/IGameTime.h"
#include "Domain/Analytics/IAnalyticsSender.h"
#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Home/UseCase/BattleResultPorts.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/HomeMenu/UseCase/HomeMenuTransition.h"
#include "Domain/Menu/HomeMenu/UseCase/LoginOpen.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Presentation/Home/Presenter/PushUnit.h"
#include "Presentation/Home/View/GlobalMenu.h"
#include "Presentation/Menu/HomeMenu/View/HomeMenuViews.h"

namespace Vorlan::Presentation::Menu::HomeMenu::Presenter {

namespace UseCase = Domain::Menu::HomeMenu::UseCase;

/// Runs the link of a tapped home banner.
class Banners final : public UseCase::IBannerRenderable, public Subscriber {
 public:
  // Only the view is kept as a member; the link service lives on in the tap handler, so both must
  // outlast the presenter.
  Banners(View::Banners& view, Domain::AppLinker::UseCase::IAppLinker& links);
  void Show(const std::vector<Domain::Menu::HomeMenu::Model::HomeBanner>& homeBanners) override { view_.Show(homeBanners); }
  void Hide() override { view_.Hide(); }

 private:
  View::Banners& view_;
};

/// Opens the cancel modal of a running auto quest, or collects the result of one that has ended.
class AutoQuestButton final : public UseCase::IAutoQuestButtonRenderable, public Subscriber {
 public:
  // A bundle of references that keeps the constructor short. Copying it copies no service.
  struct Services {
    Domain::Menu::QuestMenu::UseCase::IQuestService& questMenu;
    const Domain::Quest::UseCase::IQuestService& quests;
    Domain::Menu::CycleEventMenu::UseCase::ICycleEventService& cycleEvents;
    Domain::Home::UseCase::IHomeService& home;
    // Asked for the current team when a result is collected, so that the victory screen can show
    // it.
    const Domain::Team::UseCase::ITeamService& teams;
    Domain::Menu::QuestMenu::UseCase::IAutoQuestCancelRenderable& cancel;
    Domain::Home::UseCase::IAutoBattleResultDisplayer& results;
    Domain::Analytics::IAnalyticsSender& analytics;
  };
  // Live references into the player's data, so each read sees the latest run, experience and
  // boost. A value that must stay as it was has to be copied out first, as Collect does.
  struct Player {
    const Domain::User::Model::AutoQuestBattle& autoQuest;
    const Domain::User::Model::UserAttribute& attribute;
    const Domain::User::Model::ExpBoost& expBoost;
  };

  AutoQuestButton(View::AutoQuestButton& view, const App::Time::IGameTime& gameTime, const Services& services,
                  const Player& player);
  // Passes the clock along with the run, because the view works out the remaining time itself.
  void Show(const Domain::User::Model::AutoQuestBattle& autoQuestBattle) override { view_.Show(autoQuestBattle, gameTime_); }

 private:
  void OnTapped();
  // Expects a run that has ended; quest may be null when it is no longer on offer.
  void Collect(const Domain::Quest::Model::QuestPtr& quest);

  View::AutoQuestButton& view_;
  const App::Time::IGameTime& gameTime_;
  // The bundle is held by value, so the caller may pass a temporary one, but the services it
  // refers to must stay alive.
  Services services_;
  Player player_;
};

/// Leads to the season pass while one runs, and otherwise says that none does.
class PassButton final : public UseCase::IPassButtonRenderable, public Subscriber {
 public:
  // The menus and modals are captured by reference in the tap handler and not stored here, so they
  // must live as long as the subscription.
  PassButton(View::PassButton& view, Domain::Home::UseCase::IMenuTransition& menus, App::Modal::IModalSystem& modals);
  void SetBadgeNotification(int counter) override { view_.SetBadgeNotification(counter); }
  // Changes nothing on screen; it only decides what the next tap does.
  void SetIsOpenSeasonPass(bool isVisible) override { isOpenSeasonPass_ = isVisible; }

 private:
  View::PassButton& view_;
  // Until SetIsOpenSeasonPass is first called with true, a tap shows the message that no pass is
  // running.
  bool isOpenSeasonPass_ = false;
};

/// Opens the campaigns and panel sheets, and leads from them.
class CampaignButton final : public UseCase::ICampaignButtonRenderable, public Subscriber {
 public:
  // One tap can use most of these in turn: home fetches the campaigns, modals shows them, and the
  // choice made there goes to links, missions and menus, or popups.
  struct Services {
    Domain::Home::UseCase::IHomeService& home;
    UseCase::IMissionService& missions;
    Domain::Home::UseCase::IMenuTransition& menus;
    Domain::AppLinker::UseCase::IAppLinker& links;
    App::Modal::IModalSystem& modals;
    App::PopupTextSystem::IPopupTextSystem& popups;
  };

  CampaignButton(View::CampaignButton& view, const Services& services);
  void SetBadgeNotification(bool isActive) override { view_.SetBadgeNotification(isActive); }

 private:
  // Runs for each successful campaign request and subscribes to the modal it has just opened.
  void Open(const Domain::Menu::HomeMenu::Model::Campaigns& campaigns);

  View::CampaignButton& view_;
  Services services_;
};

/// Opens the event calendar from the home screen; the login check opens the same modal by itself.
class CalenderButton final : public Subscriber {
 public:
  CalenderButton(View::ICalenderButtonObservable& view, UseCase::ICheckLoginOpenEventCalendar& calendar);
  // Public, so that other code can open the calendar the same way as the button does.
  void OpenModal() { calendar_.Open(); }

 private:
  UseCase::ICheckLoginOpenEventCalendar& calendar_;
};

/// Puts the chosen heroes on the home screen once the menu bar is up.
class SelectUnits final : public UseCase::ISelectUnitRenderable, public Subscriber {
 public:
  // Neither bar nor choices is stored: they are only subscribed to here, the bar for the fade-in
  // and the choices for the heroes.
  SelectUnits(View::SelectUnits& view, const Domain::Unit::UseCase::IUnitService& units, Home::View::IGlobalMenuObservable& bar,
              const Home::Presenter::IUnitChangeObservable& choices);
  // Each id's index is its place on the screen, and 0 marks an empty one, so callers must keep the
  // gaps. The flag tells home choices from profile choices.
  void Show(const std::vector<std::int64_t>& unitIds, bool isHome) override;
  void Hide() override { view_.Hide(); }

 private:
  View::SelectUnits& view_;
  // Used to turn a unit id into the resource id that names its picture.
  const Domain::Unit::UseCase::IUnitService& units_;
};

}  // namespace Vorlan::Presentation::Menu::HomeMenu::Presenter

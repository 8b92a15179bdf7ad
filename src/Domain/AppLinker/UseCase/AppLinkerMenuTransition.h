#pragma once

#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaTransitions.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionTransitions.h"
#include "Domain/Menu/ShopMenu/UseCase/TransitionShopMenu.h"
#include "Domain/SceneDTO/ToHomeDTO.h"

namespace Vorlan::Domain::AppLinker::UseCase {

/// Reads a link's arguments for its menu, fetches what that menu needs, and opens it.
class AppLinkerMenuTransition final : public IAppLinkerMenuTransition, public Subscriber {
 public:
  AppLinkerMenuTransition(App::MenuManager::IMenuSystem& menus, SceneDTO::ToHomeDTO& toHome,
                          Menu::HomeMenu::UseCase::IMissionService& missions,
                          Menu::GachaMenu::UseCase::ITransitionGacheMenu& toGacha,
                          Menu::HomeMenu::UseCase::ITransitionNormalMissionMenu& toMissions,
                          Menu::ShopMenu::UseCase::ITransitionShopMenu& toShop, const Home::UseCase::IHomeService& home)
      : menus_(menus),
        toHome_(toHome),
        missions_(missions),
        toGacha_(toGacha),
        toMissions_(toMissions),
        toShop_(toShop),
        home_(home) {}

  void Do(App::Menu menu, std::span<const std::string> args) override;

 private:
  void OpenQuest(const Model::QuestArgument& argument);
  /// The running cycle event's page, which is a page of the quest menu; the quest menu itself when none runs.
  void OpenCycleEvent();
  void OpenPanelMission(const Model::PanelMissionArgument& argument);
  void Open(App::Menu menu, std::any argument = {});

  App::MenuManager::IMenuSystem& menus_;
  SceneDTO::ToHomeDTO& toHome_;
  Menu::HomeMenu::UseCase::IMissionService& missions_;
  Menu::GachaMenu::UseCase::ITransitionGacheMenu& toGacha_;
  Menu::HomeMenu::UseCase::ITransitionNormalMissionMenu& toMissions_;
  Menu::ShopMenu::UseCase::ITransitionShopMenu& toShop_;
  const Home::UseCase::IHomeService& home_;
};

}  // namespace Vorlan::Domain::AppLinker::UseCase

#pragma once

#include "Domain/AppLinker/UseCase/AppLinker.h"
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
                          Menu::ShopMenu::UseCase::ITransitionShopMenu& toShop)
      : menus_(menus), toHome_(toHome), missions_(missions), toGacha_(toGacha), toMissions_(toMissions), toShop_(toShop) {}

  void Do(App::Menu menu, std::span<const std::string> args) override;

 private:
  void OpenQuest(const Model::QuestArgument& argument);
  void OpenPanelMission(const Model::PanelMissionArgument& argument);
  void Open(App::Menu menu, std::any argument = {});

  App::MenuManager::IMenuSystem& menus_;
  SceneDTO::ToHomeDTO& toHome_;
  Menu::HomeMenu::UseCase::IMissionService& missions_;
  Menu::GachaMenu::UseCase::ITransitionGacheMenu& toGacha_;
  Menu::HomeMenu::UseCase::ITransitionNormalMissionMenu& toMissions_;
  Menu::ShopMenu::UseCase::ITransitionShopMenu& toShop_;
};

}  // namespace Vorlan::Domain::AppLinker::UseCase

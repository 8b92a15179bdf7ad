#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Menu/HomeMenu/UseCase/MissionPorts.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

/// Fetches the missions and then opens their menu.
class TransitionNormalMissionMenu : public Subscriber {
 public:
  TransitionNormalMissionMenu(App::MenuManager::IMenuSystem& menus, IMissionService& service)
      : menus_(menus), service_(service) {}
  void Do();

 private:
  App::MenuManager::IMenuSystem& menus_;
  IMissionService& service_;
};
using ITransitionNormalMissionMenu = TransitionNormalMissionMenu;

/// Fills the mission model when its menu shows, and opens it on the daily missions not yet received.
class NormalMissionTransition : public Subscriber {
 public:
  NormalMissionTransition(Model::INormalMission& missions, App::MenuManager::IMenuSystemObservable& menus,
                          INormalMissionRenderable& screen);
};

/// Hands the fetched sheet to the panel screen.
class PanelMissionTransition : public Subscriber {
 public:
  PanelMissionTransition(App::MenuManager::IMenuSystemObservable& menus, IPanelMissionRendarable& screen);
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase

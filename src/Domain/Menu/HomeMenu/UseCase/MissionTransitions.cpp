/*
 * Connects the mission menus to their data: the lists or the sheet travel as the menu's parameter
 * and are handed to the screen when the menu starts to show.
 */
#include "Domain/Menu/HomeMenu/UseCase/MissionTransitions.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

using App::MenuManager::MenuParameter;

void TransitionNormalMissionMenu::Do() {
  const auto open = [this](const Model::MissionLists& lists) {
    menus_.TransitionToMenu(App::Menu::NormalMission, lists).Subscribe(lifetime_, [] {});
  };
  // The menu changes only in the success callback, so a failed request opens nothing.
  service_.RequestMissionList(lifetime_, Api::Model::Reading::ToShow, open, {});
}

NormalMissionTransition::NormalMissionTransition(Model::INormalMission& missions, App::MenuManager::IMenuSystemObservable& menus,
                                                 INormalMissionRenderable& screen) {
  menus.OnShowStarted(App::Menu::NormalMission).Subscribe(lifetime_, [&](const MenuParameter& shown) {
    // When the menu is shown without lists, those stored earlier stay, and the screen still starts
    // on the daily missions not yet received.
    if (const auto* lists = shown.As<Model::MissionLists>()) missions.SetMissionList(*lists);
    screen.Show(missions.GetMissionList(Model::MissionPageType::NotReceived, Model::MissionType::Daily), true);
  });
}

PanelMissionTransition::PanelMissionTransition(App::MenuManager::IMenuSystemObservable& menus, IPanelMissionRendarable& screen) {
  menus.OnShowStarted(App::Menu::PanelMission).Subscribe(lifetime_, [&](const MenuParameter& shown) {
    screen.Show(shown.As<Model::PanelMission>());
  });
  menus.OnMenuChanged().Subscribe(lifetime_, [&](const App::MenuManager::TransitionMenu& change) {
    // The switch belongs to the sheet on show, so it is set when the change has ended rather than
    // as the show starts.
    if (menus.IsMatchMenu(App::Menu::PanelMission, change.NextMenu)) screen.InitializeToggle();
  });
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase

#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "Core/Container.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/SceneDTO/ToHomeDTO.h"
#include "Presentation/Home/View/ComingSoon.h"
#include "Presentation/Home/View/GlobalMenu.h"

namespace Vorlan::Presentation::Home::Presenter {

/// Changes the home scene's menus, and locks the input while a change runs.
class MenuTransition final : public Domain::Home::UseCase::IMenuTransition, public Subscriber {
 public:
  static constexpr std::string_view DisableKey = "MenuTransition";

  MenuTransition(App::MenuManager::IMenuSystem& menus, const App::MenuManager::IMenuSystemObservable& menuEvents,
                 App::TouchSystem::ITouchEnableManager& touch, View::ComingSoon& comingSoon);

  void Initialize(App::Menu menu, std::any argument = {}) override;
  void Transition(App::Menu menu, std::any argument = {}) override;
  void Return() override { Transition(App::Menu::Home); }

 private:
  App::MenuManager::IMenuSystem& menus_;
  View::ComingSoon& comingSoon_;
};

/// Opens the scene's first menu: the quests for a player who comes back from one, and otherwise the home menu.
class MenuInitialSetting final : public IInitializable {
 public:
  MenuInitialSetting(Domain::Home::UseCase::IMenuTransition& menus, const Domain::SceneDTO::ToHomeDTO& handOver)
      : menus_(menus), handOver_(handOver) {}
  void Initialize() override;

 private:
  Domain::Home::UseCase::IMenuTransition& menus_;
  const Domain::SceneDTO::ToHomeDTO& handOver_;
};

}  // namespace Vorlan::Presentation::Home::Presenter

#pragma once

#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Presentation/Menu/View/MenuButtons.h"

namespace Vorlan::Presentation::Menu::Presenter {

/// Leaves the menu at a tap on its back button.
class BackButton final : public Subscriber {
 public:
  BackButton(const View::IBackButtonObservable& button, Domain::Home::UseCase::IMenuTransition& menus) {
    button.OnBackButton().Subscribe(lifetime_, [&menus] { menus.Return(); });
  }
};

/// Goes to the home menu at a tap on a menu's home button.
class HomeButton final : public Subscriber {
 public:
  HomeButton(const View::IHomeButtonObservable& button, Domain::Home::UseCase::IMenuTransition& menus) {
    button.OnHomeButton().Subscribe(lifetime_, [&menus] { menus.Transition(App::Menu::Home); });
  }
};

}  // namespace Vorlan::Presentation::Menu::Presenter

#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusPorts.h"

namespace Vorlan::Domain::Menu::LoginBonusMenu::UseCase {

/// Shows the login's bonuses when the menu opens, or fetches the running ones. The menu's parameter is true at the login.
class LoginBonusMenuTransition : public Subscriber {
 public:
  LoginBonusMenuTransition(App::MenuManager::IMenuSystemObservable& menus, ILoginBonusService& service,
                           ILoginBonusTopRenderer& view, ILoginBonusTopRendarable& presenter);
  void ResetLoginFlag() { isLogin_ = false; }

 private:
  bool isLogin_ = false;
};

}  // namespace Vorlan::Domain::Menu::LoginBonusMenu::UseCase

/*
 * Joins two menu events: the start of showing clears the old sheets and notes whether this is a
 * login, and the completed change then shows the held bonuses or requests them with that note. The
 * handlers keep references to the constructor's arguments, which must outlive this object.
 */
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusMenuTransition.h"

namespace Vorlan::Domain::Menu::LoginBonusMenu::UseCase {

LoginBonusMenuTransition::LoginBonusMenuTransition(App::MenuManager::IMenuSystemObservable& menus, ILoginBonusService& service,
                                                   ILoginBonusTopRenderer& view, ILoginBonusTopRendarable& presenter) {
  menus.OnShowStarted(App::Menu::LoginBonus).Subscribe(lifetime_, [&](const App::MenuManager::MenuParameter& shown) {
    presenter.HiddenHeder();
    view.Remove();
    // A missing parameter, or one that is not a bool, counts as no login.
    isLogin_ = shown.As<bool>() && *shown.As<bool>();
  });
  menus.OnMenuChanged().Subscribe(lifetime_, [&](const App::MenuManager::TransitionMenu& change) {
    if (!menus.IsMatchMenu(App::Menu::LoginBonus, change.NextMenu)) return;
    if (service.GetLoginBonusList().empty()) {
      return service.RequestLoginBonusList(
          lifetime_, [&view](const Model::LoginBonuses& bonuses) { view.Show(bonuses); }, {}, isLogin_);
    }
    // Held bonuses need no request, so the flag is dropped unused.
    ResetLoginFlag();
    view.Show(service.GetLoginBonusList());
  });
}

}  // namespace Vorlan::Domain::Menu::LoginBonusMenu::UseCase

#pragma once

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/AppLinker/Model/MenuArguments.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Menu/ShopMenu/UseCase/ShopPorts.h"
#include "Domain/User/Model/UserCollections.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {

/// Fetches the catalogue or the exchange lineups and then opens the shop menu.
class TransitionShopMenu : public Subscriber {
 public:
  TransitionShopMenu(App::MenuManager::IMenuSystem& menus, IShopService& service, Home::UseCase::IHomeService& home,
                     User::Model::IUserShops& seen)
      : menus_(menus), service_(service), home_(home), seen_(seen) {}
  /// By default, the first tab of the normal shop.
  void Do(const AppLinker::Model::ShopArgument& argument = {});

 private:
  void Open(const AppLinker::Model::ShopArgument& argument);

  App::MenuManager::IMenuSystem& menus_;
  IShopService& service_;
  Home::UseCase::IHomeService& home_;
  User::Model::IUserShops& seen_;
};
using ITransitionShopMenu = TransitionShopMenu;

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase

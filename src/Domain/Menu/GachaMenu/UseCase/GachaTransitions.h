#pragma once

#include <vector>

#include "App/MenuManager/IMenuSystem.h"
#include "Domain/AppLinker/Model/MenuArguments.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaPorts.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Domain::Menu::GachaMenu::UseCase {

/// Fetches the lineups and then opens the gacha menu.
class TransitionGacheMenu : public Subscriber {
 public:
  TransitionGacheMenu(App::MenuManager::IMenuSystem& menus, IGachaService& service, Home::UseCase::IHomeService& home,
                      User::Model::IUserGachas& seen)
      : menus_(menus), service_(service), home_(home), seen_(seen) {}
  void Do(AppLinker::Model::GachaArgument argument = {});

 private:
  App::MenuManager::IMenuSystem& menus_;
  IGachaService& service_;
  Home::UseCase::IHomeService& home_;
  User::Model::IUserGachas& seen_;
};
using ITransitionGacheMenu = TransitionGacheMenu;

/// Shows the top page with its menu, and fetches the lineups again when the player's tickets change under it.
class GachaMenuTransition : public Subscriber {
 public:
  GachaMenuTransition(App::MenuManager::IMenuSystemObservable& menus, Model::IGacha& gacha, IGachaService& service,
                      const User::Model::Wallet& wallet, IGachaTopRendarable& top, IGachaTopBgRenderable& background,
                      const FrameLoop& loop);

 private:
  void ShowLineups(std::vector<Model::GachaInfo> lineups, int lineupId);

  Model::IGacha& gacha_;
  IGachaTopRendarable& top_;
  bool isShown_ = false;
};

/// Opens the list of heroes that can be wished for in the selected lineup.
class WishListDisplayer : public Subscriber {
 public:
  WishListDisplayer(Model::IGacha& gacha, IGachaService& service, IModalWishListRenderable& modal)
      : gacha_(gacha), service_(service), modal_(modal) {}
  void Do(int lineupId);

 private:
  Model::IGacha& gacha_;
  IGachaService& service_;
  IModalWishListRenderable& modal_;
};
using IWishListDisplayer = WishListDisplayer;

}  // namespace Vorlan::Domain::Menu::GachaMenu::UseCase

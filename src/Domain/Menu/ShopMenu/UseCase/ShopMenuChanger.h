#pragma once

#include "Domain/Menu/ShopMenu/UseCase/TransitionShopMenu.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Domain/WebView/UseCase/WebViewPorts.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {

/// Opens one of the shop's two legal notices.
class ShopWebviewDisplayer {
 public:
  ShopWebviewDisplayer(WebView::UseCase::IHomeWebViewRenderable& webView, const IShopService& service,
                       const User::Model::IUser& user)
      : webView_(webView), service_(service), user_(user) {}
  void Do(bool isTrade);

 private:
  WebView::UseCase::IHomeWebViewRenderable& webView_;
  const IShopService& service_;
  const User::Model::IUser& user_;
};
using IShopWebviewDisplayer = ShopWebviewDisplayer;

/// Shows the caution about purchases, once for each installation.
class ModalPurchaseCautionDisplayer {
 public:
  ModalPurchaseCautionDisplayer(IModalPurchaseCautionRemderable& modal, User::Model::IUserPreferences& preferences)
      : modal_(modal), preferences_(preferences) {}
  void Do();

 private:
  IModalPurchaseCautionRemderable& modal_;
  User::Model::IUserPreferences& preferences_;
};
using IModalPurchaseCautionDisplayer = ModalPurchaseCautionDisplayer;

/// Opens the confirmation that fits an entry.
class ShopPurchaseModalDisplayer : public Subscriber {
 public:
  ShopPurchaseModalDisplayer(IModalShopPurchaseRenderable& modal, IShopWebviewDisplayer& notices)
      : modal_(modal), notices_(notices) {}
  void Do(const Model::ShopItemPtr& entry);

 private:
  IModalShopPurchaseRenderable& modal_;
  IShopWebviewDisplayer& notices_;
};
using IShopPurchaseModalDisplayer = ShopPurchaseModalDisplayer;

/// Fills the shop's state from an opening's argument, and selects what the argument names or else the first lineup. A shop
/// without lineups shows empty. The normal shop then shows its caution about purchases, once for each installation.
class ShopMenuChanger {
 public:
  ShopMenuChanger(Model::IShopManage& shop, const IShopService& service, IShopChangerRenderable& screen,
                  IExchangeShopTabGroupRenderable& exchangeTabs, IShopPurchaseModalDisplayer& purchase,
                  IModalPurchaseCautionDisplayer& caution, ITransitionShopMenu& transition)
      : shop_(shop),
        service_(service),
        screen_(screen),
        exchangeTabs_(exchangeTabs),
        purchase_(purchase),
        caution_(caution),
        transition_(transition) {}

  /// The argument holds what was fetched. Without one, as from the button that changes between the two shops, that shop is
  /// fetched first and the menu opens with it.
  void Do(Model::ShopType shopType, const AppLinker::Model::ShopArgument* argument);

 private:
  void ShowExchange(const AppLinker::Model::ShopArgument& argument);
  void ShowNormal(const AppLinker::Model::ShopArgument& argument, bool isResetTabs);
  void OpenNamedEntry(const AppLinker::Model::ShopArgument& argument);

  Model::IShopManage& shop_;
  const IShopService& service_;
  IShopChangerRenderable& screen_;
  IExchangeShopTabGroupRenderable& exchangeTabs_;
  IShopPurchaseModalDisplayer& purchase_;
  IModalPurchaseCautionDisplayer& caution_;
  ITransitionShopMenu& transition_;
};
using IShopMenuChanger = ShopMenuChanger;

/// Runs the changer each time the menu shows, and again when the back key returns from one shop to the other below it;
/// resets the selection once no shop menu is left on screen.
class ShopMenuTransition : public Subscriber {
 public:
  ShopMenuTransition(Model::IShopManage& shop, App::MenuManager::IMenuSystemObservable& menus, IShopMenuChanger& changer);

 private:
  const AppLinker::Model::ShopArgument& Restored(const Model::IShopManage& shop, Model::ShopType shopType);

  int shownCount_ = 0;
  /// The shop each stacked shop menu shows, the top last.
  std::vector<Model::ShopType> stacked_;
  bool isSwitch_ = false;
  bool isReturnToShop_ = false;
  AppLinker::Model::ShopArgument restored_;
};

/// Redraws the lineup after each purchase, with the bought entry as the server returned it, or with the whole lineup read again
/// when its answer did not name the entry.
class ShopMenuUpdater : public Subscriber {
 public:
  ShopMenuUpdater(Model::IShopManage& shop, const IModalShopPurchaseObservable& purchases, IShopTabGroup& tabs,
                  IShopService& service);
};

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase

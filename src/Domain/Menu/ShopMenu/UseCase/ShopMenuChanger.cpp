#include "Domain/Menu/ShopMenu/UseCase/ShopMenuChanger.h"

#include <utility>

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {

using AppLinker::Model::ShopArgument;
using Model::ShopType;

void ShopWebviewDisplayer::Do(bool isTrade) {
  webView_.Render(std::make_shared<Modal::Model::WebViewParameters>(
      isTrade ? "特定商取引法に基づく表記" : "資金決済法に基づく表記",
      isTrade ? service_.GetTradeUrl() : service_.GetPaymentServiceUrl(), user_.UserID(), user_.UUID(), user_.UUIDHash()));
}

void ModalPurchaseCautionDisplayer::Do() {
  if (preferences_.ShopPurchaseCaution()) return;
  modal_.Render(std::make_shared<Model::ModalPurchaseCautionParameters>());
  preferences_.SetShopPurchaseCaution(true);
}

void ShopPurchaseModalDisplayer::Do(const Model::ShopItemPtr& entry) {
  const Completion<> openNotice = lifetime_.Guard([this] { notices_.Do(true); });
  modal_.Render(entry->IsPass() ? std::make_shared<Model::ModalShopPurchaseSeasonPassParameters>(entry, openNotice)
                                : std::make_shared<Model::ModalShopPurchaseParameters>(entry, openNotice));
}

void ShopMenuChanger::Do(ShopType shopType, const ShopArgument* argument) {
  if (!argument) return transition_.Do({.ShopType = shopType});
  const ShopType before = std::exchange(shop_.ShopType, shopType);
  if (shopType == ShopType::Exchange) ShowExchange(*argument);
  if (shopType == ShopType::Normal) ShowNormal(*argument, before != ShopType::Normal);
}

void ShopMenuChanger::ShowExchange(const ShopArgument& argument) {
  using Tab = Model::ExchangeShopTabType;
  const Tab tab = Tab{argument.ExchangeShopTabId} == Tab::UnitCoin ? Tab::UnitCoin : Tab::GachaPoint;
  shop_.ExchangeShops = argument.ExchangeShops;
  screen_.ChangeShopType(ShopType::Exchange, true);
  const auto* named = shop_.GetExchangeShopByLineupId(tab, argument.ExchangeShopLineupId);
  const auto* selected = named ? named : shop_.GetExchangeShopByIndex(tab, 0);
  shop_.LineupId = selected ? selected->LineupId : Model::ShopManage::NoLineup;
  // The kind is stored before the lineup tabs show, since selecting a tab reads the current lineup through it. Forced,
  // because the balance may have changed since the same tab was last shown.
  shop_.ExchangeShopTabType.SetValueAndForceNotify(tab);
  exchangeTabs_.Show(shop_.ExchangeShops.GetShops(tab));
}

void ShopMenuChanger::ShowNormal(const ShopArgument& argument, bool isResetTabs) {
  shop_.Shops = argument.Shops;
  screen_.ChangeShopType(ShopType::Normal, isResetTabs);
  if (argument.ShopLineupId == Model::ShopManage::NoLineup) {
    const auto tabs = service_.RequestShopTabs();
    shop_.ShopLineupId.SetValueAndForceNotify(tabs.empty() ? Model::ShopManage::NoLineup : tabs.front().LineupId);
  } else {
    shop_.ShopLineupId.SetValueAndForceNotify(argument.ShopLineupId);
    if (argument.ShopItemId != -1) OpenNamedEntry(argument);
  }
  caution_.Do();
}

void ShopMenuChanger::OpenNamedEntry(const ShopArgument& argument) {
  auto entry = shop_.FindShopItem(argument.IsCostDiamond, argument.ShopItemId);
  // A link to the season pass names its lineup; the pass is that lineup's entry.
  if (!entry && argument.IsSeasonPass) {
    const auto entries = shop_.CurrentShopItems();
    if (!entries.empty()) entry = entries.front();
  }
  if (entry) return purchase_.Do(entry);
  Log::Warning(
      "指定のアイテムが見つからなかったため、購入モーダルが開けませんでした。ShopLineupId : {0}, ShopDiamondItem, ShopItemId : "
      "{1}",
      argument.ShopLineupId, argument.ShopItemId);
}

ShopMenuTransition::ShopMenuTransition(Model::IShopManage& shop, App::MenuManager::IMenuSystemObservable& menus,
                                       IShopMenuChanger& changer) {
  // A switch publishes a show start after its change start; a return to the menu below publishes none.
  menus.OnMenuChangeStart().Subscribe(lifetime_, [&](const App::MenuManager::TransitionMenu& change) {
    isSwitch_ = false;
    isReturnToShop_ = menus.IsMatchMenu(App::Menu::Shop, change.NextMenu);
  });
  menus.OnMenuShowStarted().Subscribe(lifetime_, [this](App::MenuManager::IMenu*) { isSwitch_ = true; });
  menus.OnShowStarted(App::Menu::Shop).Subscribe(lifetime_, [&](const App::MenuManager::MenuParameter& shown) {
    ++shownCount_;
    // A menu opened without what it shows is an empty normal shop: fetching now would switch menus in the middle of a switch.
    static const ShopArgument Empty;
    const auto* argument = shown.As<ShopArgument>();
    stacked_.push_back(argument ? argument->ShopType : Empty.ShopType);
    changer.Do(stacked_.back(), argument ? argument : &Empty);
  });
  menus.OnMenuHideCompleted().Subscribe(lifetime_, [&](App::MenuManager::IMenu* menu) {
    if (!menus.IsMatchMenu(App::Menu::Shop, menu)) return;
    if (!isSwitch_ && !stacked_.empty()) {
      stacked_.pop_back();
      // Back from one shop to the other below it: the same menu shows again, and must show that shop, as it was left.
      if (isReturnToShop_ && !stacked_.empty() && stacked_.back() != shop.ShopType) {
        return changer.Do(stacked_.back(), &Restored(shop, stacked_.back()));
      }
    }
    if (--shownCount_ > 0) return;
    shownCount_ = 0;
    stacked_.clear();
    shop.ShopType = ShopType::None;
    shop.ShopLineupId.SetValue(Model::ShopManage::NoLineup);
  });
}

const ShopArgument& ShopMenuTransition::Restored(const Model::IShopManage& shop, ShopType shopType) {
  restored_ = {.ShopType = shopType,
               .ShopLineupId = shop.ShopLineupId.Value(),
               .ExchangeShopTabId = static_cast<int>(shop.ExchangeShopTabType.Value()),
               .ExchangeShopLineupId = shop.LineupId,
               .Shops = shop.Shops,
               .ExchangeShops = shop.ExchangeShops};
  return restored_;
}

ShopMenuUpdater::ShopMenuUpdater(Model::IShopManage& shop, const IModalShopPurchaseObservable& purchases, IShopTabGroup& tabs,
                                 IShopService& service) {
  purchases.OnPurchased().Subscribe(lifetime_, [&](const Model::ShopItemPtr& bought) {
    if (!bought) {
      const auto reread = [&shop, &tabs](const Model::Shops& shops) {
        shop.Shops = shops;
        // The shop may have been left while the lineup was read.
        if (shop.ShopType == ShopType::Normal && shop.ShopLineupId.Value() > 0) tabs.Update(shop.ShopLineupId.Value());
      };
      return service.RequestShopLineup(lifetime_, Api::Model::Reading::Again, reread, {});
    }
    shop.Shops.Update(*bought);
    tabs.Update(shop.ShopLineupId.Value());
  });
}

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase

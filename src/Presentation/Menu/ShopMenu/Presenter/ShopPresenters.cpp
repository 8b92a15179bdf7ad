#include "Presentation/Menu/ShopMenu/Presenter/ShopPresenters.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Menu::ShopMenu::Presenter {

void ShopChanger::ChangeShopType(Model::ShopType shopType, bool isResetTabs) {
  switch (shopType) {
    case Model::ShopType::Exchange:
      shop_.Hide();
      changeButton_.SetShopType(Model::ShopType::Normal);
      break;
    case Model::ShopType::Normal:
      if (isResetTabs) {
        tabs_.SetTabs(service_.RequestShopTabs());
        tabs_.Initialize();
      }
      shop_.Show();
      exchange_.Hide();
      changeButton_.SetShopType(Model::ShopType::Exchange);
      break;
    default:
      break;
  }
  // Whichever shop shows, the exchange starts again on its first kind of points.
  pointTabs_.ResetTabs();
}

ShopTabGroup::ShopTabGroup(const UseCase::IShopService& service, const App::Time::IGameTime& time, Model::IShopManage& shop,
                           View::IShopScrollViewRenderer& list, View::IShopTabGroupRenderer& tabs,
                           View::IShopTabGroupObservable& tabTaps, UseCase::IShopPurchaseModalDisplayer& purchase,
                           Domain::User::Model::IUserShops& seen, App::Modal::IModalSystem& modals)
    : service_(service), time_(time), shop_(shop), list_(list), tabs_(tabs), purchase_(purchase), seen_(seen), modals_(modals) {
  tabTaps.OnTapped().Subscribe(lifetime_, [this](const Model::ShopTab& tab) { shop_.ShopLineupId.SetValue(tab.LineupId); });
  shop.ShopLineupId.Subscribe(lifetime_, [this](int lineupId) {
    if (lineupId == Model::ShopManage::NoLineup) {
      lastUpdateTabType_ = Model::ShopManage::NoLineup;
    } else if (lineupId > 0) {
      lineupId == lastUpdateTabType_ ? list_.UpdateItems() : Update(lineupId);
    }
  });
}

void ShopTabGroup::Update(int lineupId) {
  lastUpdateTabType_ = lineupId;
  const auto tabs = service_.RequestShopTabs();
  // A lineup that no tab shows falls back to the first tab.
  auto tab = std::ranges::find(tabs, lineupId, &Model::ShopTab::LineupId);
  if (tab == tabs.end() && !tabs.empty()) tab = tabs.begin();
  const int index = tab == tabs.end() ? 0 : static_cast<int>(tab - tabs.begin());
  tabs_.ForceTabChanged(index);
  list_.Show(
      tab == tabs.end() ? Model::ShopItemSize::Default : tab->ItemSize, shop_.CurrentShopItems(), time_.Now(),
      [this](const Model::ShopItemPtr& item) { purchase_.Do(item); },
      [this](const Model::ShopItemPtr& item) { modals_.Open(std::make_shared<Model::ModalSeasonPassDetailParameters>(item)); });
  // Each tab shows whether its own lineup has new offers; the badges are read before this lineup is marked seen.
  std::vector<bool> badges;
  for (const auto& each : tabs) {
    badges.push_back(std::ranges::any_of(shop_.Shops.ShopItems, [&each](const Model::ShopItemPtr& item) {
      return item->LineupId == each.LineupId && item->IsNew;
    }));
  }
  tabs_.UpdateBadges(badges);
  for (const auto& item : shop_.CurrentShopItems()) {
    seen_.RegisterUserShop(item->LineupId, item->ShopItemId);
    item->IsNew = false;
  }
}

ShopChangeButton::ShopChangeButton(UseCase::IShopMenuChanger& changer, View::IShopChangeButtonRenderer& button,
                                   View::IShopChangeButtonObservable& taps) {
  button.SetShopType(Model::ShopType::Exchange);
  taps.OnChangeButton().Subscribe(lifetime_, [&changer](Model::ShopType shopType) { changer.Do(shopType, nullptr); });
}

ShopUserCrystalDetailButton::ShopUserCrystalDetailButton(const Domain::User::Model::Wallet& wallet,
                                                         App::Modal::IModalSystem& modals,
                                                         View::IShopUserCrystalDetailButtonObservable& button) {
  button.OnTapped().Subscribe(lifetime_, [&wallet, &modals] {
    modals.Open(
        std::make_shared<Model::ModalUserCrystalDetailParameters>(wallet.PaidDiamond.Value(), wallet.FreeDiamond.Value()));
  });
}

ShopWebviewButton::ShopWebviewButton(View::IShopWebviewButtonObservable& buttons, UseCase::IShopWebviewDisplayer& notices) {
  buttons.OnPaymentServiceButton().Subscribe(lifetime_, [&notices] { notices.Do(false); });
  buttons.OnTradeButton().Subscribe(lifetime_, [&notices] { notices.Do(true); });
}

void ModalShopPurchase::Render(std::shared_ptr<Model::ModalShopPurchaseParameters> parameters) {
  auto* opened = modals_.Open(parameters);
  auto* modal = dynamic_cast<View::IModalShopPurchaseRenderer*>(opened);
  auto* taps = dynamic_cast<View::IModalShopPurchaseObservable*>(opened);
  if (!modal || !taps) return;
  modal->SetAvailable(parameters->ShopItem->IsAvailable(wallet_));
  modal->SetShortOfCrystals(parameters->ShopItem->IsShortOfCrystals(wallet_));
  const Engine::Handle<App::Modal::AbstractModal> handle(*opened);
  // The modal can outlive this presenter, which goes with the home scene: then it buys nothing.
  taps->OnPurchased().Subscribe(opened->GetLifetime(), lifetime_.Guard([this, handle](const Model::ShopItemPtr& item) {
    if (handle.Get() && item->IsCostDiamond) Purchase(handle, item);
  }));
}

void ModalShopPurchase::Purchase(const Engine::Handle<App::Modal::AbstractModal>& modal, const Model::ShopItemPtr& item) {
  // The modal may have been closed while the request ran.
  const auto view = [modal] { return dynamic_cast<View::IModalShopPurchaseRenderer*>(modal.Get()); };
  const auto bought = [this, view, item](const Model::ShopItemPtr& updated) {
    // An answer that does not name the entry still tells of a purchase made: the player learns that it was, though not what
    // it gave, and the lineup is read again for what is left of it.
    if (!updated) {
      modals_.Open(std::make_shared<Domain::Common::Model::CloseMessageSmallParameters>(
          "購入完了",
          Format("「{0}」を購入しました。\n内容を表示できませんでしたが、\n購入した内容は付与されています。", item->Name),
          "閉じる"));
      if (auto* open = view()) open->EndPurchase(true);
      return purchased_.OnNext(nullptr);
    }
    std::vector<Domain::Item::Model::Reward> rewards;
    for (const auto& line : updated->ShopPackItems) rewards.push_back(line.Reward);
    rewards_.Render(std::make_shared<Domain::Common::Model::ModalAcquireRewardParameters>(
        rewards, false, lifetime_.Guard([this, updated] { purchased_.OnNext(updated); })));
    if (auto* open = view()) open->EndPurchase(true);
  };
  // A failed purchase takes nothing, and the button may be pressed again.
  const auto failed = [view] {
    if (auto* open = view()) open->EndPurchase(false);
  };
  service_.RequestShopPurchase(lifetime_, item->ShopItemId, 1, bought, failed);
}

}  // namespace Vorlan::Presentation::Menu::ShopMenu::Presenter

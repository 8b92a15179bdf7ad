#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/Menu/ShopMenu/Model/ShopManage.h"
#include "Domain/Menu/ShopMenu/UseCase/ExchangeItem.h"
#include "Domain/Menu/ShopMenu/UseCase/ShopPorts.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/Wallet.h"
#include "Presentation/Menu/ShopMenu/View/ExchangeShopViews.h"

/// The exchange's presenters: the list, the balance, the period, and the two rows of tabs that select a lineup.
namespace Vorlan::Presentation::Menu::ShopMenu::Presenter {

namespace UseCase = Domain::Menu::ShopMenu::UseCase;
namespace Model = Domain::Menu::ShopMenu::Model;

/// The offers that pass the filter.
class ExchangeShop final : public UseCase::IExchangeShopRenderable {
 public:
  ExchangeShop(const Model::IExchangeShopFilter& filter, View::IExchangeShopRenderer& view,
               const Domain::User::Model::Wallet& wallet)
      : filter_(filter), view_(view), wallet_(wallet) {}
  void Show(const Model::ExchangeShopItems& offers) override { view_.Show(filter_.Sort(offers), wallet_); }

 private:
  const Model::IExchangeShopFilter& filter_;
  View::IExchangeShopRenderer& view_;
  const Domain::User::Model::Wallet& wallet_;
};

/// The balance of the selected lineup, redrawn whenever the kind of points changes.
class ExchangeShopUserPoint final : public UseCase::IExchangeShopUserPointRenderable, public Subscriber {
 public:
  ExchangeShopUserPoint(const Model::IShopManage& shop, View::IExchangeShopUserPointRenderer& view);
  void SetPoint(Model::ExchangeShopTabType tab) override;

 private:
  const Model::IShopManage& shop_;
  View::IExchangeShopUserPointRenderer& view_;
};

class ExchangeShopPeriod final : public UseCase::IExchangeShopPeriodRenderable {
 public:
  explicit ExchangeShopPeriod(View::IExchangeShopPeriodRenderer& view) : view_(view) {}
  void SetPeriod(const Model::ExchangeShop& lineup) override;

 private:
  View::IExchangeShopPeriodRenderer& view_;
};

/// A filter button redraws the selected lineup's offers through the filter.
class ExchangeShopFilterGroup final : public Subscriber {
 public:
  ExchangeShopFilterGroup(const Model::IShopManage& shop, Model::IExchangeShopFilter& filter,
                          UseCase::IExchangeShopRenderable& list, View::IExchangeShopFilterGroupObservable& filterRow);
};

/// The lineup tabs of the selected kind. Selecting one shows its offers and balance, and marks its offers seen.
class ExchangeShopTabGroup final : public UseCase::IExchangeShopTabGroupRenderable, public Subscriber {
 public:
  ExchangeShopTabGroup(Model::IShopManage& shop, Domain::User::Model::IUserShops& seen, View::IExchangeShopTabGroupRenderer& tabs,
                       View::IExchangeShopTabGroupObservable& tabTaps, UseCase::IExchangeShopRenderable& list,
                       UseCase::IExchangeShopUserPointRenderable& balance, UseCase::IExchangeShopPeriodRenderable& period,
                       Model::IExchangeShopFilter& filter, View::IExchangeShopFilterGroupRenderer& filterRow);
  void Show(const std::vector<Model::ExchangeShop>& lineups) override;
  void Hide() override { tabs_.ResetTabs(); }

 private:
  void Select(const Model::ExchangeShop& lineup);

  Model::IShopManage& shop_;
  Domain::User::Model::IUserShops& seen_;
  View::IExchangeShopTabGroupRenderer& tabs_;
  UseCase::IExchangeShopRenderable& list_;
  UseCase::IExchangeShopUserPointRenderable& balance_;
  UseCase::IExchangeShopPeriodRenderable& period_;
  Model::IExchangeShopFilter& filter_;
  View::IExchangeShopFilterGroupRenderer& filterRow_;
  std::vector<Model::ExchangeShop> shown_;
};

/// The two kinds of points. Changing the kind selects its first lineup; the selected tab follows the stored kind.
class ExchangeShopPointTabGroup final : public UseCase::IExchangeShopPointTabGroupRenderable, public Subscriber {
 public:
  ExchangeShopPointTabGroup(Model::IShopManage& shop, Model::IExchangeShopFilter& filter,
                            UseCase::IExchangeShopTabGroupRenderable& lineupTabs, View::IExchangeShopPointTabGroupRenderer& tabs,
                            View::IExchangeShopPointTabGroupObservable& tabTaps,
                            View::IExchangeShopFilterGroupRenderer& filterRow);
  void ResetTabs() override { tabs_.ResetTab(); }

 private:
  void OnTapped(int index);

  Model::IShopManage& shop_;
  Model::IExchangeShopFilter& filter_;
  UseCase::IExchangeShopTabGroupRenderable& lineupTabs_;
  View::IExchangeShopPointTabGroupRenderer& tabs_;
  View::IExchangeShopFilterGroupRenderer& filterRow_;
  int lastUpdate_ = -1;
};

/// Opens the confirmation of a tapped offer of its kind of points, and exchanges the amount chosen there. The modal closes at
/// once; the list and the balance follow the server's answer.
template <class ModalParameters, Domain::Item::Model::ItemType PointType>
class ModalExchangeShopConfirm final : public App::Modal::IRenderable<ModalParameters>, public Subscriber {
 public:
  ModalExchangeShopConfirm(const Model::IShopManage& shop, App::Modal::IModalSystem& modals, UseCase::ExchangeItem& exchange,
                           View::IExchangeShopObservable& list)
      : shop_(shop), modals_(modals), exchange_(exchange) {
    list.OnClick().Subscribe(lifetime_, [this](const Model::ExchangeShopItemPtr& offer) {
      const auto* current = shop_.CurrentExchangeShop();
      if (!current || offer->PointType != PointType) return;
      Render(std::make_shared<ModalParameters>(*current, offer,
                                               lifetime_.Guard([this, offer](int amount) { exchange_.Do(*offer, amount); })));
    });
  }

  void Render(std::shared_ptr<ModalParameters> parameters) override {
    auto* opened = modals_.Open(parameters);
    auto* modal = dynamic_cast<View::IModalExchangeShopConfirmRenderer*>(opened);
    if (!modal) return;
    const Engine::Handle<App::Modal::AbstractModal> handle(*opened);
    modal->OnExchange().Subscribe(opened->GetLifetime(), [handle, parameters](int amount) {
      CallIfPresent(parameters->OnExchangeItem, amount);
      if (auto* view = dynamic_cast<View::IModalExchangeShopConfirmRenderer*>(handle.Get())) view->Close();
    });
  }

 private:
  const Model::IShopManage& shop_;
  App::Modal::IModalSystem& modals_;
  UseCase::ExchangeItem& exchange_;
};

using ModalExchangeShopGachaPointConfirm =
    ModalExchangeShopConfirm<Model::ModalExchangeShopGachaPointConfirmParameters, Domain::Item::Model::ItemType::GachaPoint>;
using ModalExchangeShopUnitCoinConfirm =
    ModalExchangeShopConfirm<Model::ModalExchangeShopUnitCoinConfirmParameters, Domain::Item::Model::ItemType::UnitCoin>;

}  // namespace Vorlan::Presentation::Menu::ShopMenu::Presenter

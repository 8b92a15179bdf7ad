#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/Time/IGameTime.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Menu/ShopMenu/UseCase/ShopMenuChanger.h"
#include "Domain/User/Model/UserCollections.h"
#include "Presentation/Menu/ShopMenu/View/ShopModals.h"
#include "Presentation/Menu/ShopMenu/View/ShopViews.h"

/// The shop menu's presenters: the switch between the two shops, the lineup tabs and their list, the purchase and the small
/// modals.
namespace Vorlan::Presentation::Menu::ShopMenu::Presenter {

namespace UseCase = Domain::Menu::ShopMenu::UseCase;
namespace Model = Domain::Menu::ShopMenu::Model;

/// Shows the normal shop or the exchange, and points the change button at the other.
class ShopChanger final : public UseCase::IShopChangerRenderable {
 public:
  ShopChanger(const UseCase::IShopService& service, View::IShopRenderer& shop, View::IShopChangeButtonRenderer& changeButton,
              View::IShopTabGroupRenderer& tabs, UseCase::IExchangeShopTabGroupRenderable& exchange,
              UseCase::IExchangeShopPointTabGroupRenderable& pointTabs)
      : service_(service), shop_(shop), changeButton_(changeButton), tabs_(tabs), exchange_(exchange), pointTabs_(pointTabs) {}
  void ChangeShopType(Model::ShopType shopType, bool isResetTabs) override;

 private:
  const UseCase::IShopService& service_;
  View::IShopRenderer& shop_;
  View::IShopChangeButtonRenderer& changeButton_;
  View::IShopTabGroupRenderer& tabs_;
  UseCase::IExchangeShopTabGroupRenderable& exchange_;
  UseCase::IExchangeShopPointTabGroupRenderable& pointTabs_;
};

/// Builds the list of the selected lineup, marks its offers seen and shows which lineups have new ones.
class ShopTabGroup final : public UseCase::IShopTabGroup, public Subscriber {
 public:
  ShopTabGroup(const UseCase::IShopService& service, const App::Time::IGameTime& time, Model::IShopManage& shop,
               View::IShopScrollViewRenderer& list, View::IShopTabGroupRenderer& tabs, View::IShopTabGroupObservable& tabTaps,
               UseCase::IShopPurchaseModalDisplayer& purchase, Domain::User::Model::IUserShops& seen,
               App::Modal::IModalSystem& modals);
  void Update(int lineupId) override;

 private:
  const UseCase::IShopService& service_;
  const App::Time::IGameTime& time_;
  Model::IShopManage& shop_;
  View::IShopScrollViewRenderer& list_;
  View::IShopTabGroupRenderer& tabs_;
  UseCase::IShopPurchaseModalDisplayer& purchase_;
  Domain::User::Model::IUserShops& seen_;
  App::Modal::IModalSystem& modals_;
  int lastUpdateTabType_ = Model::ShopManage::NoLineup;
};

/// The change button asks for the other shop, which is fetched before the menu shows it.
class ShopChangeButton final : public Subscriber {
 public:
  ShopChangeButton(UseCase::IShopMenuChanger& changer, View::IShopChangeButtonRenderer& button,
                   View::IShopChangeButtonObservable& taps);
};

/// Opens the detail of the diamonds held, paid and free, as they are at the tap.
class ShopUserCrystalDetailButton final : public Subscriber {
 public:
  ShopUserCrystalDetailButton(const Domain::User::Model::Wallet& wallet, App::Modal::IModalSystem& modals,
                              View::IShopUserCrystalDetailButtonObservable& button);
};

/// Opens the two legal notices.
class ShopWebviewButton final : public Subscriber {
 public:
  ShopWebviewButton(View::IShopWebviewButtonObservable& buttons, UseCase::IShopWebviewDisplayer& notices);
};

/// Buys an offer for diamonds, one request at a time, and lists what it gave.
class ModalShopPurchase final : public UseCase::IModalShopPurchaseRenderable,
                                public UseCase::IModalShopPurchaseObservable,
                                public Subscriber {
 public:
  ModalShopPurchase(UseCase::IShopService& service, App::Modal::IModalSystem& modals,
                    Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards, const Domain::User::Model::Wallet& wallet)
      : service_(service), modals_(modals), rewards_(rewards), wallet_(wallet) {}
  void Render(std::shared_ptr<Model::ModalShopPurchaseParameters> parameters) override;
  [[nodiscard]] Stream<Model::ShopItemPtr> OnPurchased() const override { return purchased_; }

 private:
  void Purchase(const Engine::Handle<App::Modal::AbstractModal>& modal, const Model::ShopItemPtr& item);

  UseCase::IShopService& service_;
  App::Modal::IModalSystem& modals_;
  Domain::Common::UseCase::IModalAcquireRewardRenderable& rewards_;
  const Domain::User::Model::Wallet& wallet_;
  Subject<Model::ShopItemPtr> purchased_;
};

}  // namespace Vorlan::Presentation::Menu::ShopMenu::Presenter

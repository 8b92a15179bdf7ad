#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/OrderedMap.h"
#include "Domain/Api/Model/Reading.h"
#include "Domain/Menu/ShopMenu/Model/ShopParameters.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {

class IShopService {
 public:
  virtual ~IShopService() = default;
  /// Counts by offer id.
  using Order = OrderedMap<std::int64_t, int>;

  virtual void RequestShopLineup(Lifetime& lifetime, Api::Model::Reading reading, Completion<Model::Shops> succeeded,
                                 Completion<> failed) = 0;
  virtual void RequestExchangeLineup(Lifetime& lifetime, Api::Model::Reading reading, Completion<Model::ExchangeShops> succeeded,
                                     Completion<> failed) = 0;
  /// Buys with diamonds, and answers with the entry as it is afterwards; with none when the server's answer does not name it,
  /// though the purchase was made.
  virtual void RequestShopPurchase(Lifetime& lifetime, std::int64_t shopItemId, int count,
                                   Completion<Model::ShopItemPtr> succeeded, Completion<> failed) = 0;
  /// An exchange answers with its lineup as it is afterwards. `failed` hears of an answer that names none, though the exchange
  /// was made; a request that fails reaches neither.
  virtual void RequestGachaPointPurchase(Lifetime& lifetime, int lineupId, const Order& order,
                                         Completion<Model::ExchangeShop> succeeded, Completion<> failed) = 0;
  virtual void RequestUnitCoinPurchase(Lifetime& lifetime, int lineupId, const Order& order,
                                       Completion<Model::ExchangeShop> succeeded, Completion<> failed) = 0;
  /// Highest priority first.
  [[nodiscard]] virtual std::vector<Model::ShopTab> RequestShopTabs() const = 0;
  [[nodiscard]] virtual std::string GetPaymentServiceUrl() const = 0;
  [[nodiscard]] virtual std::string GetTradeUrl() const = 0;
};

class IShopChangerRenderable {
 public:
  virtual ~IShopChangerRenderable() = default;
  /// Shows one kind of shop and hides the other. `isResetTabs` rebuilds the normal shop's tab strip.
  virtual void ChangeShopType(Model::ShopType shopType, bool isResetTabs) = 0;
};

class IShopTabGroup {
 public:
  virtual ~IShopTabGroup() = default;
  /// Redraws the tabs and the lineup, whose entries then count as seen.
  virtual void Update(int lineupId) = 0;
};

class IExchangeShopRenderable {
 public:
  virtual ~IExchangeShopRenderable() = default;
  virtual void Show(const Model::ExchangeShopItems& offers) = 0;
};

class IExchangeShopTabGroupRenderable {
 public:
  virtual ~IExchangeShopTabGroupRenderable() = default;
  virtual void Show(const std::vector<Model::ExchangeShop>& lineups) = 0;
  virtual void Hide() = 0;
};

class IExchangeShopUserPointRenderable {
 public:
  virtual ~IExchangeShopUserPointRenderable() = default;
  virtual void SetPoint(Model::ExchangeShopTabType tab) = 0;
};

class IExchangeShopPointTabGroupRenderable {
 public:
  virtual ~IExchangeShopPointTabGroupRenderable() = default;
  virtual void ResetTabs() = 0;
};

class IExchangeShopPeriodRenderable {
 public:
  virtual ~IExchangeShopPeriodRenderable() = default;
  virtual void SetPeriod(const Model::ExchangeShop& lineup) = 0;
};

class IModalShopPurchaseObservable {
 public:
  virtual ~IModalShopPurchaseObservable() = default;
  /// The bought entry, once the player has closed its reward modal; none, at once, for a purchase whose answer did not name it.
  [[nodiscard]] virtual Stream<Model::ShopItemPtr> OnPurchased() const = 0;
};

using IModalShopPurchaseRenderable = App::Modal::IRenderable<Model::ModalShopPurchaseParameters>;
using IModalUserCrystalDetailRenderable = App::Modal::IRenderable<Model::ModalUserCrystalDetailParameters>;
using IModalSeasonPassDetailRenderable = App::Modal::IRenderable<Model::ModalSeasonPassDetailParameters>;
using IModalPurchaseCautionRemderable = App::Modal::IRenderable<Model::ModalPurchaseCautionParameters>;
using IModalExchangeShopGachaPointConfirmRenderable =
    App::Modal::IRenderable<Model::ModalExchangeShopGachaPointConfirmParameters>;
using IModalExchangeShopUnitCoinConfirmRenderable = App::Modal::IRenderable<Model::ModalExchangeShopUnitCoinConfirmParameters>;

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase

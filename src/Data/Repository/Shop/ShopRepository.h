/*
 * Declares the shop's requests behind the domain's port. Lineups and purchases are asynchronous:
 * they return nothing, and the answer arrives as a translated model through `succeeded`. The tabs
 * and the two URLs come back directly as return values. The class keeps no lineup or purchase of
 * its own, only references to the translation, the two connectors and the URL table.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Api/Connector/ShopApis.h"
#include "Data/Api/UrlDefine.h"
#include "Data/Translation/Shop/Shop.h"
#include "Domain/Menu/ShopMenu/UseCase/ShopPorts.h"

namespace Vorlan::Data::Repository {

/// The shop's requests. `failed` hears only of an answer that cannot be used; other failures are left to the common error modals.
class ShopRepository final : public Domain::Menu::ShopMenu::UseCase::IShopService {
 public:
  using OnLineup = Completion<Translation::ShopModel::ExchangeShop>;

  ShopRepository(const Translation::Shop& shop, Api::Connector::IExchangeApi& exchangeApi, Api::Connector::IShopApi& shopApi,
                 const Api::UrlDefine& urls)
      : shop_(shop), exchangeApi_(exchangeApi), shopApi_(shopApi), urls_(urls) {}

  void RequestShopLineup(Lifetime& lifetime, Api::Connector::Reading reading, Completion<Translation::ShopModel::Shops> succeeded,
                         Completion<> failed) override;
  void RequestExchangeLineup(Lifetime& lifetime, Api::Connector::Reading reading,
                             Completion<Translation::ShopModel::ExchangeShops> succeeded, Completion<> failed) override;
  // `shopItemId` is 64 bits wide, unlike the `int` lineup ids of the exchange purchases, so it
  // must not be narrowed on the way.
  void RequestShopPurchase(Lifetime& lifetime, std::int64_t shopItemId, int count,
                           Completion<Translation::ShopModel::ShopItemPtr> succeeded, Completion<> failed) override;
  void RequestGachaPointPurchase(Lifetime& lifetime, int lineupId, const Order& order, OnLineup succeeded,
                                 Completion<> failed) override;
  void RequestUnitCoinPurchase(Lifetime& lifetime, int lineupId, const Order& order, OnLineup succeeded,
                               Completion<> failed) override;
  // Makes no request in spite of its name: the tabs are translated on each call and returned at
  // once.
  [[nodiscard]] std::vector<Translation::ShopModel::ShopTab> RequestShopTabs() const override {
    return shop_.TranslateShopTabs();
  }
  [[nodiscard]] std::string GetPaymentServiceUrl() const override;
  [[nodiscard]] std::string GetTradeUrl() const override;

 private:
  // The four references are not owned, so their targets must outlive the repository.
  const Translation::Shop& shop_;
  Api::Connector::IExchangeApi& exchangeApi_;
  Api::Connector::IShopApi& shopApi_;
  const Api::UrlDefine& urls_;
};

}  // namespace Vorlan::Data::Repository

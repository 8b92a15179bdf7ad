#pragma once

#include <vector>

#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/Menu/ShopMenu/Model/ExchangeShop.h"

namespace Vorlan::Domain::Menu::ShopMenu::Model {

/// What the shop menu's use cases and presenters share. Each opening replaces the catalogue or the exchange lineups.
struct ShopManage {
  static constexpr int NoLineup = -1;

  Model::Shops Shops;
  Model::ExchangeShops ExchangeShops;
  Model::ShopType ShopType = Model::ShopType::None;
  /// The selected lineup of the normal shop.
  ReactiveProperty<int> ShopLineupId{NoLineup};
  ReactiveProperty<Model::ExchangeShopTabType> ExchangeShopTabType{Model::ExchangeShopTabType::None};
  /// The selected exchange lineup.
  int LineupId = 0;
  bool ShowedExchangeShops = false;

  [[nodiscard]] std::vector<ShopItemPtr> CurrentShopItems() const;
  /// Among the entries of the selected lineup; null when it has none such.
  [[nodiscard]] ShopItemPtr FindShopItem(bool isCostDiamond, int shopItemId) const;
  /// These three give null when there is no such lineup.
  [[nodiscard]] const ExchangeShop* CurrentExchangeShop() const {
    return GetExchangeShopByLineupId(ExchangeShopTabType.Value(), LineupId);
  }
  [[nodiscard]] const ExchangeShop* GetExchangeShopByLineupId(Model::ExchangeShopTabType tab, int lineupId) const;
  [[nodiscard]] const ExchangeShop* GetExchangeShopByIndex(Model::ExchangeShopTabType tab, int index) const;
};
using IShopManage = ShopManage;

}  // namespace Vorlan::Domain::Menu::ShopMenu::Model

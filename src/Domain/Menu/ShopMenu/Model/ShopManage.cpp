/*
 * Answers lookups on the shared shop state. Catalogue searches see the selected lineup alone,
 * while exchange lookups by id become lookups by index, so that one range check serves both.
 */
#include "Domain/Menu/ShopMenu/Model/ShopManage.h"

#include <algorithm>
#include <utility>

namespace Vorlan::Domain::Menu::ShopMenu::Model {

std::vector<ShopItemPtr> ShopManage::CurrentShopItems() const {
  // Copies the pointers: the filter leaves the catalogue whole, and the entries stay shared with
  // it.
  auto items = Shops.ShopItems;
  std::erase_if(items, [this](const ShopItemPtr& item) { return item->LineupId != ShopLineupId.Value(); });
  return items;
}

ShopItemPtr ShopManage::FindShopItem(bool isCostDiamond, int shopItemId) const {
  for (const ShopItemPtr& item : CurrentShopItems()) {
    if (item->IsCostDiamond == isCostDiamond && item->ShopItemId == shopItemId) return item;
  }
  return nullptr;
}

const ExchangeShop* ShopManage::GetExchangeShopByLineupId(Model::ExchangeShopTabType tab, int lineupId) const {
  const auto& shops = ExchangeShops.GetShops(tab);
  // An id that is not found gives the end position: 3 among three lineups, which the range check
  // turns into null.
  return GetExchangeShopByIndex(tab,
                                static_cast<int>(std::ranges::find(shops, lineupId, &ExchangeShop::LineupId) - shops.begin()));
}

const ExchangeShop* ShopManage::GetExchangeShopByIndex(Model::ExchangeShopTabType tab, int index) const {
  const auto& shops = ExchangeShops.GetShops(tab);
  if (index < 0 || std::cmp_greater_equal(index, shops.size())) return nullptr;
  // The result points into `ExchangeShops`, so it must not be kept once those are replaced.
  const ExchangeShop& shop = shops[static_cast<std::size_t>(index)];
  return shop.TabType == tab ? &shop : nullptr;
}

}  // namespace Vorlan::Domain::Menu::ShopMenu::Model

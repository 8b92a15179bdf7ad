/*
 * Holds the exchange shop's rules: the names shown, whether an offer can be had, how many at most,
 * the balance afterwards and which offers pass the filter. It also merges the state after an
 * exchange into the lineups already held. Balances are read or copied here, not spent.
 */
#include "Domain/Menu/ShopMenu/Model/ExchangeShop.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Vorlan::Domain::Menu::ShopMenu::Model {

using Item::Model::ItemType;

namespace {

// An offer with neither a unit nor an item counts as `Others`.
ExchangeShopFilterType KindOf(const ExchangeShopItem& offer) {
  if (offer.IsUnit()) return ExchangeShopFilterType::Unit;
  return offer.Item && offer.Item->ItemType() == ItemType::Gadget ? ExchangeShopFilterType::Attachment
                                                                  : ExchangeShopFilterType::Others;
}

}  // namespace

std::string_view GetPointName(ItemType pointType) {
  return pointType == ItemType::GachaPoint ? "召喚ポイント" : pointType == ItemType::UnitCoin ? "覚醒ポイント" : "";
}

std::string_view GetName(ExchangeShopTabType tab) {
  if (tab == ExchangeShopTabType::GachaPoint) return GetPointName(ItemType::GachaPoint);
  return tab == ExchangeShopTabType::UnitCoin ? GetPointName(ItemType::UnitCoin) : "";
}

std::string_view GetName(ExchangeShopFilterType filter) {
  switch (filter) {
    case ExchangeShopFilterType::All:
      return "全て";
    case ExchangeShopFilterType::Unit:
      return "ユニット";
    case ExchangeShopFilterType::Attachment:
      return "アタッチメント";
    case ExchangeShopFilterType::Others:
      return "アイテム";
  }
  return {};
}

bool ExchangeShopItem::IsAvailable(const User::Model::Wallet& wallet) const {
  // Only zero means sold out: a negative count goes on to the price.
  if (RemainingPurchaseCount == 0) return false;
  if (PointType == ItemType::UnitCoin) return std::cmp_greater_equal(wallet.UnitCoin.Value(), CostAmount);
  return PointType == ItemType::GachaPoint && std::cmp_greater_equal(wallet.GetGachaPoint(GachaPointId), CostAmount);
}

void ExchangeShops::UpdateExchangeShopItem(const ExchangeShop& updated) {
  auto& shops = updated.TabType == ExchangeShopTabType::UnitCoin ? UnitPointShops : GachaPointShops;
  const auto shop = std::ranges::find(shops, updated.LineupId, &ExchangeShop::LineupId);
  // Any tab but `UnitCoin` searches the gacha lineups, `None` included, so the stored tab has to
  // match as well before anything changes.
  if (shop == shops.end() || shop->TabType != updated.TabType) return;
  for (const auto& offer : updated.ShopItems) {
    const auto place = std::ranges::find(shop->ShopItems, offer->Id, &ExchangeShopItem::Id);
    // The pointer is replaced, so whoever still holds the old one keeps the offer as it was.
    if (place != shop->ShopItems.end()) *place = offer;
  }
  // Unit coins are one balance over all their lineups; gacha points belong to each lineup's own gacha.
  if (updated.TabType == ExchangeShopTabType::UnitCoin) {
    for (auto& other : shops) other.PointAmount = updated.PointAmount;
  } else {
    shop->PointAmount = updated.PointAmount;
  }
}

int ExchangeAmountBound(const ExchangeShop& shop, const ExchangeShopItem& offer) {
  constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (offer.RemainingPurchaseCount >= 0) return offer.RemainingPurchaseCount;
  // Also keeps a zero cost out of the division below, where a balance of 250 at a cost of 100
  // gives 2.
  if (offer.CostAmount <= 0) return 0;
  return static_cast<int>(std::min(shop.PointAmount / static_cast<std::uint64_t>(offer.CostAmount), most));
}

ExchangeAfterPoint AfterPoint(std::uint64_t point, std::uint64_t needPoint) {
  constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Compared before subtracting, as an unsigned difference would wrap: 300 against 500 gives -200
  // and false. The cap keeps cast and negation within `std::int64_t`.
  if (point >= needPoint) return {static_cast<std::int64_t>(std::min(point - needPoint, most)), true};
  return {-static_cast<std::int64_t>(std::min(needPoint - point, most)), false};
}

ExchangeShopItems ExchangeShopFilter::Sort(ExchangeShopItems offers) const {
  // The range test relies on the enum's order; `All` lies outside it and leaves the list whole.
  if (type_ >= ExchangeShopFilterType::Unit && type_ <= ExchangeShopFilterType::Others) {
    std::erase_if(offers, [this](const ExchangeShopItemPtr& offer) { return KindOf(*offer) != type_; });
  }
  return offers;
}

}  // namespace Vorlan::Domain::Menu::ShopMenu::Model

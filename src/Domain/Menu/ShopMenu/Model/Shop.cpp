/*
 * Tests a catalogue entry against the player's wallet, and writes newer state into the shared
 * entry itself, so that whoever holds its pointer sees the change.
 */
#include "Domain/Menu/ShopMenu/Model/Shop.h"

#include <algorithm>

namespace Vorlan::Domain::Menu::ShopMenu::Model {

bool ShopItem::IsAvailable(const User::Model::Wallet& wallet) const {
  // A negative count is not sold out.
  if (RemainingPurchaseCount == 0) return false;
  // With 100 paid diamonds of 150 in total, a cost of 120 is met unless `IsCostPaid`. Without
  // `IsCostDiamond` the wallet is not asked.
  return !IsCostDiamond || (IsCostPaid ? wallet.PaidDiamond.Value() : wallet.GetTotalDiamond()) >= CostAmount;
}

bool ShopItem::IsShortOfCrystals(const User::Model::Wallet& wallet) const {
  return IsCostDiamond && RemainingPurchaseCount != 0 && !IsAvailable(wallet);
}

void ShopItem::Update(const ShopItem& other) {
  ShopItem updated = other;
  updated.IsNew = IsNew;
  updated.IsSeasonPass = IsSeasonPass;
  updated.IsUsefulPass = IsUsefulPass;
  updated.SeasonPassItems = SeasonPassItems;
  *this = std::move(updated);
}

void Shops::Update(const ShopItem& entry) {
  const auto listed = std::ranges::find_if(ShopItems, [&](const ShopItemPtr& item) {
    return item->IsCostDiamond == entry.IsCostDiamond && item->ShopItemId == entry.ShopItemId;
  });
  if (listed != ShopItems.end()) (*listed)->Update(entry);
}

}  // namespace Vorlan::Domain::Menu::ShopMenu::Model

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/DateTime.h"
#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Unit.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Domain::Menu::ShopMenu::Model {

VORLAN_ENUM(ShopType, None = -1, Normal, Exchange);
VORLAN_ENUM(ShopItemSize, Small = 1, Default);

constexpr std::string_view GetText(ShopType type) {
  return type == ShopType::Normal ? "ショップ" : type == ShopType::Exchange ? "交換所" : "";
}

struct ShopTab {
  int LineupId = 0;
  std::string Name;
  std::string ImageName;
  ShopItemSize ItemSize = ShopItemSize::Default;
};

/// Something that a purchase or an exchange grants. A hero or a sub-skill comes as its own model too.
struct ShopPackItem {
  Domain::Unit::Model::UnitPtr Unit;
  Gadget::Model::GadgetSubSkillPtr SubSkill;
  Item::Model::Reward Reward;
};

/// An entry of the catalogue. Whoever shows it shares it, and sees what a purchase changes.
struct ShopItem {
  int Id = 0;
  /// Names the entry together with `IsCostDiamond`.
  int ShopItemId = 0;
  int LineupId = 0;
  std::string Name;
  std::string Description;
  std::string ImageName;
  std::string ModalImageName;
  /// Only paid diamonds count.
  bool IsCostPaid = false;
  bool IsCostDiamond = false;
  int CostAmount = 0;
  /// Of an entry that is sold for money.
  int Price = 0;
  int PurchasedCount = 0;
  /// No limit is shown for 0 or less.
  int PurchaseCountMax = 0;
  int RemainingPurchaseCount = 0;
  bool IsFeature = false;
  bool IsNew = false;
  bool IsSeasonPass = false;
  bool IsUsefulPass = false;
  std::string PageKey;
  std::string StringKey;
  /// The days that the player's pass still runs.
  int RemainingDay = 0;
  bool IsEffect = false;
  /// Of the sale.
  std::optional<DateTime> EndDate;
  /// Of the player's pass.
  std::optional<DateTime> ExpiresDate;
  std::vector<ShopPackItem> ShopPackItems;
  std::vector<ShopPackItem> SeasonPassItems;
  std::vector<ShopPackItem> SeasonPassPaidItems;
  std::string PassText;

  [[nodiscard]] bool IsAvailable(const User::Model::Wallet& wallet) const;
  /// Still on sale for crystals, but more than the player holds of those that it takes.
  [[nodiscard]] bool IsShortOfCrystals(const User::Model::Wallet& wallet) const;
  [[nodiscard]] bool IsPass() const { return IsUsefulPass || IsSeasonPass; }
  [[nodiscard]] bool IsPassPurchased() const { return IsPass() && ExpiresDate; }
  [[nodiscard]] bool IsPassAvailablePurchase() const { return IsPass() && RemainingDay == 0; }
  /// Takes the server's newer state, but keeps its own marks and free-track rewards.
  void Update(const ShopItem& other);
};
using ShopItemPtr = std::shared_ptr<ShopItem>;

/// The entries of every lineup.
struct Shops {
  std::vector<ShopItemPtr> ShopItems;

  /// An entry that is not listed changes nothing.
  void Update(const ShopItem& entry);
};

}  // namespace Vorlan::Domain::Menu::ShopMenu::Model

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Domain/Menu/ShopMenu/Model/Shop.h"

namespace Vorlan::Domain::Menu::ShopMenu::Model {

VORLAN_ENUM(ExchangeShopTabType, None = -1, GachaPoint, UnitCoin);
VORLAN_ENUM(ExchangeShopFilterType, All, Unit, Attachment, Others);

[[nodiscard]] std::string_view GetName(ExchangeShopTabType tab);
[[nodiscard]] std::string_view GetName(ExchangeShopFilterType filter);
[[nodiscard]] std::string_view GetPointName(Item::Model::ItemType pointType);

/// An offer for gacha points or unit coins. A negative count is no limit.
struct ExchangeShopItem {
  std::int64_t Id = 0;
  int ShopLineupId = 0;
  Domain::Unit::Model::UnitPtr Unit;
  Gadget::Model::GadgetSubSkillPtr GadgetSubSkill;
  Domain::Item::Model::ItemPtr Item;
  Domain::Item::Model::ItemType PointType{};
  /// The wallet's balance that pays for a gacha-point offer.
  int GachaPointId = 0;
  int Amount = 0;
  int CostAmount = 0;
  int PurchasedCount = 0;
  int PurchaseCountMax = 0;
  int RemainingPurchaseCount = 0;
  bool IsNew = false;
  bool IsPickup = false;

  [[nodiscard]] bool IsUnit() const { return Unit != nullptr; }
  [[nodiscard]] bool IsItem() const { return !IsUnit(); }
  [[nodiscard]] bool IsAvailable(const User::Model::Wallet& wallet) const;
};
using ExchangeShopItemPtr = std::shared_ptr<ExchangeShopItem>;
using ExchangeShopItems = std::vector<ExchangeShopItemPtr>;

/// One lineup of offers.
struct ExchangeShop {
  int LineupId = 0;
  std::string ShopName;
  ExchangeShopTabType TabType = ExchangeShopTabType::None;
  Item::Model::ItemType PointType{};
  /// The player's balance at the last answer.
  std::uint64_t PointAmount = 0;
  ExchangeShopItems ShopItems;
  std::optional<DateTime> EndDate;

  [[nodiscard]] bool HasPeriod() const { return EndDate.has_value(); }
};

/// The most of an offer that one confirmation lets the player choose: what is left of a limited offer, else what the lineup's
/// balance pays for (none for an offer that costs nothing), held to what an `int` holds.
[[nodiscard]] int ExchangeAmountBound(const ExchangeShop& shop, const ExchangeShopItem& offer);

/// The balance after paying `needPoint` out of `point`: negative when it does not suffice, and then no exchange.
struct ExchangeAfterPoint {
  std::int64_t Left = 0;
  bool CanExchange = false;
};
[[nodiscard]] ExchangeAfterPoint AfterPoint(std::uint64_t point, std::uint64_t needPoint);

struct ExchangeShops {
  std::vector<ExchangeShop> GachaPointShops;
  std::vector<ExchangeShop> UnitPointShops;

  [[nodiscard]] const std::vector<ExchangeShop>& GetShops(ExchangeShopTabType tab) const {
    return tab == ExchangeShopTabType::UnitCoin ? UnitPointShops : GachaPointShops;
  }
  /// Takes the offers and the balance of a lineup after an exchange. Offers keep their places, and unknown ones are ignored.
  /// A unit-coin balance goes to every unit-coin lineup.
  void UpdateExchangeShopItem(const ExchangeShop& updated);
};

class ExchangeShopFilter {
 public:
  [[nodiscard]] ExchangeShopFilterType FilterType() const { return type_; }
  ExchangeShopFilter& SetFilterType(ExchangeShopFilterType type) {
    type_ = type;
    return *this;
  }
  /// The offers that pass, in their order.
  [[nodiscard]] ExchangeShopItems Sort(ExchangeShopItems offers) const;

 private:
  ExchangeShopFilterType type_ = ExchangeShopFilterType::All;
};
using IExchangeShopFilter = ExchangeShopFilter;

}  // namespace Vorlan::Domain::Menu::ShopMenu::Model

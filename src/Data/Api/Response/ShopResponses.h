#pragma once

#include "Data/Api/Response/CommonRecords.h"
#include "Data/Api/Response/JsonResponseBase.h"

namespace Vorlan::Data::Api::Response {

struct PackGroup : ItemAmount {
  int Id = 0;
  int ShopPackGroupId = 0;
  VORLAN_DERIVED_FIELDS(ItemAmount, Id, ShopPackGroupId)
};

/// An offer for diamonds; only paid ones may pay when `IsCostPaid` is 1.
struct DiamondOffer : Period {
  int ShopDiamondItemId = 0;
  int IsCostPaid = 0;
  int CostAmount = 0;
  std::string Name;
  std::string Description;
  int ShopLineupId = 0;
  int ShopType = 0;
  int PurchaseCountMax = 0;
  int RemainingPurchaseCount = 0;
  std::string ImageName;
  VORLAN_DERIVED_FIELDS(Period, ShopDiamondItemId, IsCostPaid, CostAmount, Name, Description, ShopLineupId, ShopType,
                        PurchaseCountMax, RemainingPurchaseCount, ImageName)
};

struct ShopDiamondItem : DiamondOffer {
  int Id = 0;
  int ShopPackGroupId = 0;
  int PurchaseLimitType = 0;
  int PurchasedCount = 0;
  std::string PageKey;
  int UnlockSettingId = 0;
  std::string ModalImageName;
  int ShopItemId = 0;
  int IsFeature = 0;
  int IsNew = 0;
  std::vector<PackGroup> PackGroups;
  VORLAN_DERIVED_FIELDS(DiamondOffer, Id, ShopPackGroupId, PurchaseLimitType, PurchasedCount, PageKey, UnlockSettingId,
                        ModalImageName, ShopItemId, IsFeature, IsNew, PackGroups)
};

/// An offer for money, which the shop only shows.
struct ShopStoreItem : ShopDiamondItem {
  int ShopStoreItemId = 0;
  int IsSeasonPass = 0;
  int UsefulPassId = 0;
  std::string StringKey;
  int Price = 0;
  int PaidDiamond = 0;
  int FreeDiamond = 0;
  int RemainingDay = 0;
  std::string ExpiresDate;
  int IsEffect = 0;
  VORLAN_DERIVED_FIELDS(ShopDiamondItem, ShopStoreItemId, IsSeasonPass, UsefulPassId, StringKey, Price, PaidDiamond, FreeDiamond,
                        RemainingDay, ExpiresDate, IsEffect)
};

struct ShopSeasonPassItem : ShopStoreItem {
  std::vector<ItemAmount> NormalReward;
  std::vector<ItemAmount> PaidReward;
  Period SeasonPassDetail;
  VORLAN_DERIVED_FIELDS(ShopStoreItem, NormalReward, PaidReward, SeasonPassDetail)
};

/// After a purchase, the first item is the one that was bought. A kind of offer that the shop does not sell may be left out.
struct ShopData {
  std::optional<std::vector<Response::ShopDiamondItem>> ShopDiamondItem;
  std::optional<std::vector<Response::ShopStoreItem>> ShopStoreItem;
  std::optional<std::vector<Response::ShopSeasonPassItem>> ShopSeasonPassItem;
  VORLAN_FIELDS(ShopDiamondItem, ShopStoreItem, ShopSeasonPassItem)
};
using ShopLineupApiResponse = ApiResponse<ShopData>;
using ShopDiamondPurchaseApiResponse = ApiResponse<ShopData>;

struct ExchangeItem : ItemAmount {
  int Id = 0;
  int CostAmount = 0;
  int PurchasedCount = 0;
  int PurchaseCountMax = 0;
  int RemainingPurchaseCount = 0;
  VORLAN_DERIVED_FIELDS(ItemAmount, Id, CostAmount, PurchasedCount, PurchaseCountMax, RemainingPurchaseCount)
};

struct ExchangeLineup : Period {
  int Id = 0;
  std::string Name;
  int GachaPointId = 0;
  int ExchangeType = 0;
  std::vector<Response::ExchangeItem> ExchangeItem;
  VORLAN_DERIVED_FIELDS(Period, Id, Name, GachaPointId, ExchangeType, ExchangeItem)
};

struct ExchangeGachaPointLineup : ExchangeLineup {
  int ExchangeGachaPointLineupId = 0;
  VORLAN_DERIVED_FIELDS(ExchangeLineup, ExchangeGachaPointLineupId)
};

struct ExchangeUnitCoinLineup : ExchangeLineup {
  int ExchangeUnitCoinLineupId = 0;
  VORLAN_DERIVED_FIELDS(ExchangeLineup, ExchangeUnitCoinLineupId)
};

/// The answer to a purchase holds only the line-ups of its own currency. The open ones may be none, as when the last has ended.
struct ExchangeData {
  std::optional<std::vector<Response::ExchangeGachaPointLineup>> ExchangeGachaPointLineup;
  std::optional<std::vector<Response::ExchangeUnitCoinLineup>> ExchangeUnitCoinLineup;
  VORLAN_FIELDS(ExchangeGachaPointLineup, ExchangeUnitCoinLineup)
};
using ExchangeLineupApiResponse = ApiResponse<ExchangeData>;
using ExchangeGachaPointApiResponse = ApiResponse<ExchangeData>;
using ExchangeUnitCoinApiResponse = ApiResponse<ExchangeData>;

}  // namespace Vorlan::Data::Api::Response

/*
 * Carries the gacha line-ups, the results of a roll and the wish choice from JSON to the code that
 * uses them. A line-up nests its featured heroes and its ways to roll, and takes its opening dates
 * from `Period`. The answer to a roll can bring a line-up of the same type, so one piece of code
 * can take in both. Hero ids are 64 bits wide throughout and must not be narrowed to int.
 */
#pragma once

#include "Data/Api/Response/CommonRecords.h"
#include "Data/Api/Response/JsonResponseBase.h"

namespace Vorlan::Data::Api::Response {

struct GachaFeature {
  int Id = 0;
  int GachaFeatureGroupId = 0;
  std::int64_t FeatureUnitId = 0;
  std::string FeatureImageName;
  std::string Description;
  std::string CreatedAt;
  std::string UpdatedAt;
  VORLAN_FIELDS(Id, GachaFeatureGroupId, FeatureUnitId, FeatureImageName, Description, CreatedAt, UpdatedAt)
};

/// One way to roll a line-up: `OutPerRoll` results for `CostAmount` of the `CostType`.
struct GachaSetting {
  int GachaSettingId = 0;
  int GachaLineupId = 0;
  int OutPerRoll = 0;
  int RollCountLimit = 0;
  int DailyRollCountLimit = 0;
  int CostType = 0;
  int CostGachaTicketId = 0;
  int CostAmount = 0;
  int FixedCount = 0;
  int Priority = 0;
  int RemainingRollCount = 0;
  VORLAN_FIELDS(GachaSettingId, GachaLineupId, OutPerRoll, RollCountLimit, DailyRollCountLimit, CostType, CostGachaTicketId,
                CostAmount, FixedCount, Priority, RemainingRollCount)
};

// `IsGachaPoint` and `IsWish` are flags sent as numbers. Look at them before the point and wish
// fields, because a 0 in those may be no more than the default.
struct GachaLineup : Period {
  int GachaLineupId = 0;
  int GachaType = 0;
  int Priority = 0;
  std::string Name;
  std::string BannerImageName;
  int IsGachaPoint = 0;
  int CurrentGachaPoint = 0;
  int GachaPointId = 0;
  int IsWish = 0;
  std::int64_t WishUnitId = 0;
  int WishSetCount = 0;
  int WishSetMaxCount = 0;
  std::vector<GachaFeature> GachaFeatures;
  std::vector<GachaSetting> GachaSettings;
  VORLAN_DERIVED_FIELDS(Period, GachaLineupId, GachaType, Priority, Name, BannerImageName, IsGachaPoint, CurrentGachaPoint,
                        GachaPointId, IsWish, WishUnitId, WishSetCount, WishSetMaxCount, GachaFeatures, GachaSettings)
};

/// The open lineups, which may be none, as when the last has ended.
struct GachaLineupData {
  std::optional<std::vector<GachaLineup>> Lineup;
  VORLAN_FIELDS(Lineup)
};
using GachaLineupApiResponse = ApiResponse<GachaLineupData>;

// The inherited item is what was rolled. The rarity item counts are a state before and after, not
// a gain: 40 and 60 mean that 20 were added. `AddUnitCoin`, by contrast, is already the gain.
struct GachaRollResult : ItemAmount {
  int Rarity = 0;
  int BeforeRarityItem = 0;
  int AfterRarityItem = 0;
  int AddUnitCoin = 0;
  int IsNew = 0;
  VORLAN_DERIVED_FIELDS(ItemAmount, Rarity, BeforeRarityItem, AfterRarityItem, AddUnitCoin, IsNew)
};

/// A hero's awakening stones before and after a roll.
struct UnitRarityItemAmount {
  std::int64_t UnitId = 0;
  int Before = 0;
  int After = 0;
  VORLAN_FIELDS(UnitId, Before, After)
};

struct GachaRollData {
  std::vector<GachaRollResult> GachaRollResults;
  std::vector<UnitRarityItemAmount> UnitRarityItemAmounts;
  int UnitCoinAmount = 0;
  // The type is qualified because the member has the same name, which would otherwise change its
  // meaning within the struct. When it is absent, the caller has no new line-up to take over.
  std::optional<Response::GachaLineup> GachaLineup;
  VORLAN_FIELDS(GachaRollResults, UnitRarityItemAmounts, UnitCoinAmount, GachaLineup)
};
using GachaRollApiResponse = ApiResponse<GachaRollData>;

struct GachaWishListData {
  std::vector<std::int64_t> WishLineup;
  // Stays 0 when the answer names no hero, so do not look it up unchecked.
  std::int64_t WishUnitId = 0;
  VORLAN_FIELDS(WishLineup, WishUnitId)
};
using GachaWishListApiResponse = ApiResponse<GachaWishListData>;

struct GachaWishSelectData {
  std::int64_t WishUnitId = 0;
  VORLAN_FIELDS(WishUnitId)
};
using GachaWishSelectApiResponse = ApiResponse<GachaWishSelectData>;

}  // namespace Vorlan::Data::Api::Response

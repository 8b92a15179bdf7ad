/*
 * Describes a cycle event, its bingo sheets and the outcome of a roulette roll as payloads read
 * from JSON. The featured, square and line rewards all extend `ItemAmount`, so code that handles
 * an item can take them by reference. A roll answers with the same reward records that the sheets
 * hold, and the event record is shared with the home answer.
 */
#pragma once

#include "Data/Api/Response/CommonRecords.h"
#include "Data/Api/Response/JsonResponseBase.h"

namespace Vorlan::Data::Api::Response {

/// A cycle event. Its quests close at `QuestEndDate`; the home answer leaves out the logo.
struct EventLineup : Period {
  int Id = 0;
  int EventId = 0;
  std::string Name;
  // A third date beside the `StartDate` and `EndDate` of `Period`. The quests have an end of their
  // own, so `EndDate` does not tell whether they are still open.
  std::string QuestEndDate;
  int Priority = 0;
  int PointBuffUnitSettingGroupId = 0;
  int StatusBuffUnitSettingGroupId = 0;
  std::string FooterImageName;
  std::string BannerImageName;
  std::string LogoImageName;
  int NoticeId = 0;
  VORLAN_DERIVED_FIELDS(Period, Id, EventId, Name, QuestEndDate, Priority, PointBuffUnitSettingGroupId,
                        StatusBuffUnitSettingGroupId, FooterImageName, BannerImageName, LogoImageName, NoticeId)
};

struct EventBingoSquareReward : ItemAmount {
  int Id = 0;
  int SquareRewardGroupId = 0;
  int SquareId = 0;
  VORLAN_DERIVED_FIELDS(ItemAmount, Id, SquareRewardGroupId, SquareId)
};

struct EventBingoLineReward : ItemAmount {
  int Id = 0;
  int LineRewardGroupId = 0;
  int LineCount = 0;
  int Priority = 0;
  VORLAN_DERIVED_FIELDS(ItemAmount, Id, LineRewardGroupId, LineCount, Priority)
};

/// A bingo sheet; the item is its featured reward.
struct EventBingo : ItemAmount {
  int Id = 0;
  int EventId = 0;
  int SheetId = 0;
  int SquareRewardGroupId = 0;
  int LineRewardGroupId = 0;
  std::string FeaturedRewardImage;
  std::vector<EventBingoSquareReward> SquareRewards;
  std::vector<EventBingoLineReward> LineRewards;
  VORLAN_DERIVED_FIELDS(ItemAmount, Id, EventId, SheetId, SquareRewardGroupId, LineRewardGroupId, FeaturedRewardImage,
                        SquareRewards, LineRewards)
};

struct CycleEventBadges {
  int MissionCount = 0;
  VORLAN_FIELDS(MissionCount)
};

struct CycleEventData {
  // A single event despite the plural name, whereas `HomeData` uses the same name for a list. It
  // may be absent, so check it before reading.
  std::optional<EventLineup> EventLineups;
  std::vector<EventBingo> EventBingos;
  std::optional<CycleEventBadges> Badges;
  VORLAN_FIELDS(EventLineups, EventBingos, Badges)
};
using CycleEventDataApiResponse = ApiResponse<CycleEventData>;

// Nothing here ties `RollCount` to the length of `Hits`, so loop over `Hits` by its own size.
struct RouletteRollData {
  int RollCount = 0;
  int UsedPoint = 0;
  std::vector<int> Hits;
  int Bingo = 0;
  std::vector<EventBingoSquareReward> SquareRewards;
  std::vector<EventBingoLineReward> LineRewards;
  VORLAN_FIELDS(RollCount, UsedPoint, Hits, Bingo, SquareRewards, LineRewards)
};
using RouletteRollApiResponse = ApiResponse<RouletteRollData>;

}  // namespace Vorlan::Data::Api::Response

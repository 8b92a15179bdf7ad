/*
 * Describes the season pass as the server sends it, in three answers that carry data: the pass
 * with its rewards, the rewards just received, and the detail. The reward types build on each
 * other: an item amount gains a rank, and for the list also a received mark, so received and
 * detail rewards carry no such mark. The unlock answer is the bare `JsonResponseBase` and brings
 * no data record.
 */
#pragma once

#include "Data/Api/Response/CommonRecords.h"
#include "Data/Api/Response/JsonResponseBase.h"

namespace Vorlan::Data::Api::Response {

/// The points that a rank takes in all.
struct RankGroup {
  int Rank = 0;
  int TotalPoint = 0;
  VORLAN_FIELDS(Rank, TotalPoint)
};

struct UserSeasonPass {
  int IsPaid = 0;
  int Rank = 0;
  int Point = 0;
  int ProgressPoint = 0;
  int NextRankUpPoint = 0;
  VORLAN_FIELDS(IsPaid, Rank, Point, ProgressPoint, NextRankUpPoint)
};

/// `Cost` is the price of one rank-up.
struct SeasonPassInfo : Period {
  int SeasonPassId = 0;
  std::string Name;
  int Cost = 0;
  int AddPoint = 0;
  int LoopPoint = 0;
  int IsFeature = 0;
  // The type is qualified because the member takes the same name, which would otherwise change
  // what `RankGroup` means inside this struct.
  std::vector<Response::RankGroup> RankGroup;
  Response::UserSeasonPass UserSeasonPass;
  VORLAN_DERIVED_FIELDS(Period, SeasonPassId, Name, Cost, AddPoint, LoopPoint, IsFeature, RankGroup, UserSeasonPass)
};

struct SeasonPassReceiveReward : ItemAmount {
  int Rank = 0;
  VORLAN_DERIVED_FIELDS(ItemAmount, Rank)
};

struct SeasonPassReward : SeasonPassReceiveReward {
  int IsReceived = 0;
  VORLAN_DERIVED_FIELDS(SeasonPassReceiveReward, IsReceived)
};

/// The loop reward stands after the last rank.
struct SeasonPassList {
  // This and `SeasonPassInfo` may hold nothing, so check them before reading; the two reward lists
  // are plain vectors and are merely empty when there is nothing.
  std::optional<SeasonPassReward> SeasonPassLoopReward;
  std::optional<Response::SeasonPassInfo> SeasonPassInfo;
  std::vector<SeasonPassReward> SeasonPassNormalReward;
  std::vector<SeasonPassReward> SeasonPassPaidReward;
  VORLAN_FIELDS(SeasonPassLoopReward, SeasonPassInfo, SeasonPassNormalReward, SeasonPassPaidReward)
};
using SeasonPassListApiResponse = ApiResponse<SeasonPassList>;
using SeasonPassUnlockApiResponse = JsonResponseBase;

struct SeasonPassReceivedRewards {
  std::vector<SeasonPassReceiveReward> Normal;
  std::vector<SeasonPassReceiveReward> Paid;
  std::vector<SeasonPassReceiveReward> Loop;
  VORLAN_FIELDS(Normal, Paid, Loop)
};

struct SeasonPassReceiveData {
  SeasonPassReceivedRewards Reward;
  VORLAN_FIELDS(Reward)
};
using SeasonPassReceiveApiResponse = ApiResponse<SeasonPassReceiveData>;

struct SeasonPassDetail : Period {
  std::string StringKey;
  VORLAN_DERIVED_FIELDS(Period, StringKey)
};

struct SeasonPassDetailRewards {
  std::vector<SeasonPassReceiveReward> NormalReward;
  std::vector<SeasonPassReceiveReward> PaidReward;
  VORLAN_FIELDS(NormalReward, PaidReward)
};

struct SeasonPassDetailData {
  Response::SeasonPassDetail SeasonPassDetail;
  SeasonPassDetailRewards Reward;
  VORLAN_FIELDS(SeasonPassDetail, Reward)
};
using SeasonPassDetailApiResponse = ApiResponse<SeasonPassDetailData>;

}  // namespace Vorlan::Data::Api::Response

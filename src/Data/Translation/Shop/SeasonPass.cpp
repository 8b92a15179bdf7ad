/*
 * Builds the reward track of a season pass from server records, together with the texts for its
 * period and remaining time. Every rank from 1 to the highest in the rank groups becomes one cell
 * that joins the free and the premium reward of that rank, and the looping reward gets a cell of
 * its own behind them. An icon's flags come first and the status of a cell is derived from them,
 * so changes to the flags must be done before the status is asked for.
 */
#include "Data/Translation/Shop/SeasonPass.h"

#include <algorithm>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Data/Translation/Answers.h"

namespace Vorlan::Data::Translation {

namespace Response = Api::Response;
using Status = SeasonModel::SeasonPassRewardStatus;
using Icon = std::optional<SeasonModel::SeasonPassItemIcon>;

namespace {

/// No track is this long; the bound keeps a faulty answer from building rows without end.
constexpr int MaxRank = 10'000;

// The lock is tested before the receipt, so a reward above the user's rank reads as Locked even
// when its record says it was received.
Status GetRewardStatus(const Icon& icon) {
  return !icon || icon->IsLock ? Status::Locked : icon->IsReceived ? Status::Received : Status::CanReceive;
}

// The free reward decides until it has been received; then a paid premium reward takes over. Free
// received and paid premium still open gives CanReceive, while an unpaid premium leaves the cell
// at Received.
Status RewardStatus(const Icon& normal, const Icon& premium) {
  if (!normal) return GetRewardStatus(premium);
  const Status status = GetRewardStatus(normal);
  return status == Status::Received && premium && premium->IsPaid ? GetRewardStatus(premium) : status;
}

// The first record of a rank wins. The pointer leads into the caller's vector and lasts no longer
// than its elements.
const Response::SeasonPassReward* AtRank(const std::vector<Response::SeasonPassReward>& records, int rank) {
  const auto found = std::ranges::find(records, rank, &Response::SeasonPassReward::Rank);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

// A missing record and an unresolved item both end in no icon, so the record is not null past that
// check. A reward of rank 5 is open at user rank 5 and locked at 4.
Icon SeasonPass::GetItemIcon(const Response::SeasonPassReward* record, int userRank) const {
  auto reward = record ? RewardOf(rewards_, *record) : ItemModel::Reward();
  if (!reward.Item) return std::nullopt;
  return SeasonModel::SeasonPassItemIcon{.Reward = std::move(reward),
                                         .IsReceived = record->IsReceived != 0,
                                         .IsLock = userRank < record->Rank,
                                         .Rank = record->Rank};
}

SeasonModel::SeasonPassRewardListModel SeasonPass::GetSeasonPassRewardCell(const Response::SeasonPassInfo& info,
                                                                           const Response::SeasonPassList& rewards,
                                                                           bool isUnlockQueued) const {
  // Taking the maximum of an empty range is undefined, so no groups count as rank 0, which the
  // next line refuses. That check also guarantees the last cell read after the loop.
  const int topRank = info.RankGroup.empty() ? 0 : std::ranges::max(info.RankGroup, {}, &Response::RankGroup::Rank).Rank;
  if (topRank < 1 || topRank > MaxRank) Fail("The season pass {} has no usable ranks.", info.SeasonPassId);
  const int userRank = info.UserSeasonPass.Rank;
  const bool isPaid = info.UserSeasonPass.IsPaid == 1;

  SeasonModel::SeasonPassRewardListModel track;
  for (int rank = 1; rank <= topRank; ++rank) {
    const Icon normal = GetItemIcon(AtRank(rewards.SeasonPassNormalReward, rank), userRank);
    Icon premium = GetItemIcon(AtRank(rewards.SeasonPassPaidReward, rank), userRank);
    if (premium) {
      // Without a purchase the premium reward is neither received nor open, whatever its record
      // and the user's rank say.
      premium->IsReceived &= isPaid;
      premium->IsLock |= !isPaid;
      premium->IsPaid = isPaid;
      premium->IsAnimationQueued = isUnlockQueued;
      premium->IsPremium = true;
    }
    track.RewardList.push_back({rank, normal, premium, rank == topRank, RewardStatus(normal, premium)});
  }
  track.MainReward = track.RewardList.back();
  const Icon loop = GetItemIcon(rewards.SeasonPassLoopReward ? &*rewards.SeasonPassLoopReward : nullptr, userRank);
  // With 50 ranks the loop cell gets RankId 51, but its lock still compares the user's rank with
  // the record's own Rank.
  track.LoopReward = {.RankId = topRank + 1, .NormalReward = loop, .Status = GetRewardStatus(loop), .IsLoopReward = true};
  return track;
}

SeasonModel::SeasonPassRank SeasonPass::GetSeasonPassRank(const Response::SeasonPassInfo& info) const {
  const auto& user = info.UserSeasonPass;
  const DateTime end = LenientDate(info.EndDate);
  return {user.Rank, user.ProgressPoint, user.NextRankUpPoint, LenientDate(info.StartDate), end, GetLimitDateString(end)};
}

std::string SeasonPass::GetLimitDateString(DateTime end) const {
  // A date in the past counts as no time left and gives 残り0分. Five hours and 20 minutes give
  // 残り5時間20分; from one day on, hours are dropped.
  const TimeSpan left = std::max(end - time_.Now(), TimeSpan());
  if (left.Days() >= 1) return fmt::format("残り{}日", left.Days());
  return left.Hours() >= 1 ? fmt::format("残り{}時間{}分", left.Hours(), left.Minutes())
                           : fmt::format("残り{}分", left.Minutes());
}

std::vector<ItemModel::Reward> SeasonPass::ReceiveReward(const Response::SeasonPassReceivedRewards& received) const {
  auto records = received.Normal;
  std::ranges::copy(received.Paid, std::back_inserter(records));
  std::ranges::copy(received.Loop, std::back_inserter(records));
  return RewardsOf(rewards_, records);
}

SeasonModel::SeasonPassDetailModel SeasonPass::GetSeasonPassDetail(const Response::SeasonPassDetailData& data,
                                                                   bool isPaid) const {
  return {Describe(data.SeasonPassDetail, strings_.GetString(data.SeasonPassDetail.StringKey)),
          ReceiveReward({data.Reward.NormalReward, data.Reward.PaidReward, {}}), isPaid};
}

// Static, so that the shop can compose the same text without a SeasonPass. The two characters ¥n
// in the game text become a real line break.
std::string SeasonPass::Describe(const Response::Period& period, std::string_view text) {
  constexpr std::string_view Pattern = "MM/dd HH:mm";
  const auto start = DateTime::TryParse(period.StartDate);
  const auto end = DateTime::TryParse(period.EndDate);
  return (start && end ? fmt::format("開催期間 : {} 〜 {}\n", start->ToString(Pattern), end->ToString(Pattern)) : "") +
         Text::Replace(text, "¥n", "\n");
}

}  // namespace Vorlan::Data::Translation

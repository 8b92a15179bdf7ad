/*
 * Builds login bonus sheets from server records and later marks an advert reward on them as
 * received. LoginBonusTopViewModels translates the records, and for each sheet LoginBonusRewards
 * makes the day cells, with GetReward filling both the normal and the advert half of a cell.
 * GetLoginBonusAdRewardGroup then works on the sheets made that way: it changes them in place and
 * returns the granted reward as a model of its own. The completion flag is computed twice by
 * different means, first from the raw records and afterwards from the translated cells.
 */
#include "Data/Translation/Home/LoginBonus.h"

#include <algorithm>

#include "Data/Translation/Answers.h"

namespace Vorlan::Data::Translation {

namespace Response = Api::Response;
using Status = BonusModel::LoginBonusItemIconStatus;

namespace {

// Picks the icon from the raw received value, which has more than two cases. Today's cell with
// value 1 is NowGet while isLogin is set and Gotten otherwise. With a value other than 0 or 1 the
// roles turn round: today's cell is NowGet when isLogin is not set, and the remaining cases give
// None.
Status IconStatus(int isReceived, bool isToday, bool isLogin) {
  if (isReceived == 0) return Status::NotReceived;
  if (isReceived == 1) return isLogin && isToday ? Status::NowGet : Status::Gotten;
  return !isLogin && isToday ? Status::NowGet : Status::None;
}

// Any value but 0 counts as received here, unlike in IconStatus. A sheet with no advert rewards
// passes the second test, because all_of holds for an empty list.
bool IsComplete(const Response::LoginBonusBase& bonus) {
  const auto isReceived = [](const Response::LoginBonusCell& cell) { return cell.IsReceived != 0; };
  return std::ranges::all_of(bonus.LoginBonusRewards, isReceived) && std::ranges::all_of(bonus.LoginBonusAdRewards, isReceived);
}

// The counterpart of IsComplete for sheets that are already translated. A cell without an advert
// reward needs just its normal reward to be received.
bool IsCompleteAdRewardReceived(const BonusModel::LoginBonusTopViewModel& bonus) {
  return std::ranges::all_of(bonus.LoginBonusRewardCellModels, [](const auto& cell) {
    return cell.Normal.IsReceived && (!cell.AdReward || cell.AdReward->IsReceived);
  });
}

}  // namespace

BonusModel::LoginBonuses LoginBonus::LoginBonusTopViewModels(const std::optional<std::vector<Response::LoginBonusBase>>& records,
                                                             bool isAdSkip, bool isLogin) const {
  // Absent records give an empty list, the same result as a present list with no entries.
  if (!records) return {};
  return TranslateAll(*records, [&](const Response::LoginBonusBase& bonus) -> BonusModel::LoginBonusTopViewModel {
    const auto& sheet = bonus.LoginBonusSheetGroup;
    return {.LoginBonusSettingId = bonus.LoginBonusSettingId,
            .LoginBonusSheetGroupId = bonus.LoginBonusSheetGroupId,
            .LoginBonusName = bonus.LoginBonusName,
            .Priority = bonus.Priority,
            .IsLoop = bonus.IsLoop != 0,
            .LoginBonusSheetGroup = {sheet.Id, sheet.LoginBonusSheetGroupId, sheet.SequenceNum, sheet.LoginBonusRewardGroupId,
                                     sheet.LoginBonusAdRewardGroupId, sheet.BackGroundId, figures_.GetUnit(sheet.UnitId),
                                     figures_.GetEnemy(sheet.UnitEnemyId)},
            .LoginBonusRewardCellModels = LoginBonusRewards(bonus, isLogin),
            .IsComplete = IsComplete(bonus),
            .IsPassEffect = isAdSkip,
            .IsLogin = isLogin,
            .RewardSequenceNum = bonus.RewardSequenceNum,
            .IsAdRewardReceive = bonus.IsAdRewardReceive != 0,
            .IsAdReward = bonus.IsAdReward != 0};
  });
}

std::vector<BonusModel::LoginBonusRewardCellModel> LoginBonus::LoginBonusRewards(const Response::LoginBonusBase& bonus,
                                                                                 bool isLogin) const {
  // The sheet's sequence number is the day that counts as today; a cell is today's when its own
  // SequenceNum equals it.
  const int today = bonus.RewardSequenceNum;
  auto cells = TranslateAll(bonus.LoginBonusRewards, [&](const auto& normal) -> BonusModel::LoginBonusRewardCellModel {
    return {.Days = normal.SequenceNum,
            .Normal = GetReward(normal, normal.LoginBonusRewardGroupId, today, isLogin),
            .IsTodayReward = normal.SequenceNum == today,
            .IsNormal = bonus.IsAdReward != 0};
  });
  // Advert rewards join the cells by position and not by SequenceNum, so both lists must come in
  // the same order. With 7 cells and 5 adverts the last two cells stay without one, and adverts
  // beyond the last cell are ignored.
  for (std::size_t i = 0; i < std::min(cells.size(), bonus.LoginBonusAdRewards.size()); ++i) {
    const auto& advert = bonus.LoginBonusAdRewards[i];
    cells[i].AdReward = GetReward(advert, advert.LoginBonusAdRewardGroupId, today, isLogin);
  }
  return cells;
}

// Serves normal and advert cells alike. The group id is a separate argument because the two kinds
// keep it in differently named fields.
BonusModel::LoginBonusRewardModel LoginBonus::GetReward(const Response::LoginBonusCell& cell, int groupId, int today,
                                                        bool isLogin) const {
  return {.Id = cell.Id,
          .LoginBonusRewardGroupId = groupId,
          .SequenceNum = cell.SequenceNum,
          .PosX = cell.PosX,
          .PosY = cell.PosY,
          .Scale = cell.Scale,
          .IsDisplayAmountText = cell.IsDisplayAmountText != 0,
          .IsReceived = cell.IsReceived != 0,
          .Status = IconStatus(cell.IsReceived, cell.SequenceNum == today, isLogin),
          .IsLogin = isLogin,
          .Reward = RewardOf(rewards_, cell)};
}

BonusModel::LoginBonusAdRewardGroupModel LoginBonus::GetLoginBonusAdRewardGroup(const Response::LoginBonusAdReward& granted,
                                                                                BonusModel::LoginBonuses& bonuses) const {
  for (auto& bonus : bonuses) {
    if (bonus.LoginBonusSheetGroupId != granted.LoginBonusAdRewardGroupId) continue;
    // The search does not stop at the first hit, so all matching cells on all matching sheets are
    // marked.
    for (auto& cell : bonus.LoginBonusRewardCellModels) {
      if (!cell.AdReward || cell.AdReward->SequenceNum != granted.SequenceNum) continue;
      cell.AdReward->IsReceived = true;
      cell.AdReward->Status = Status::Gotten;
      // Has to follow the marking above, since it reads the IsReceived flag that was just set.
      bonus.IsComplete = IsCompleteAdRewardReceived(bonus);
    }
  }
  // Passing the reward's own SequenceNum as today makes it count as today's, and isLogin is false,
  // so a received value of 1 yields Gotten.
  return GetReward(granted, granted.LoginBonusAdRewardGroupId, granted.SequenceNum, false);
}

}  // namespace Vorlan::Data::Translation

/*
 * Declares the translator between login bonus records and the sheets shown to the player. Sheets
 * come from LoginBonusTopViewModels first; GetLoginBonusAdRewardGroup is called later with those
 * same sheets and edits them.
 */
#pragma once

#include <optional>
#include <vector>

#include "Data/Api/Response/LoginResponses.h"
#include "Data/Translation/Item/Reward.h"
#include "Data/Translation/Unit/UiUnit.h"
#include "Domain/Menu/LoginBonusMenu/Model/LoginBonus.h"

namespace Vorlan::Data::Translation {

namespace BonusModel = Domain::Menu::LoginBonusMenu::Model;

/// The sheets of the login bonuses.
class LoginBonus {
 public:
  // Both translators are kept by reference and must outlive this object.
  LoginBonus(const UiUnit& figures, const Reward& rewards) : figures_(figures), rewards_(rewards) {}

  // The two flags apply to the whole call: all sheets made by it share the same isAdSkip and
  // isLogin.
  [[nodiscard]] BonusModel::LoginBonuses LoginBonusTopViewModels(
      const std::optional<std::vector<Api::Response::LoginBonusBase>>& records, bool isAdSkip, bool isLogin) const;
  /// Marks the granted advert reward on the sheets that have it.
  BonusModel::LoginBonusAdRewardGroupModel GetLoginBonusAdRewardGroup(const Api::Response::LoginBonusAdReward& granted,
                                                                      BonusModel::LoginBonuses& bonuses) const;

 private:
  [[nodiscard]] std::vector<BonusModel::LoginBonusRewardCellModel> LoginBonusRewards(const Api::Response::LoginBonusBase& bonus,
                                                                                     bool isLogin) const;
  // `today` is compared with the cell's SequenceNum to choose the icon status.
  [[nodiscard]] BonusModel::LoginBonusRewardModel GetReward(const Api::Response::LoginBonusCell& cell, int groupId, int today,
                                                            bool isLogin) const;

  const UiUnit& figures_;
  const Reward& rewards_;
};

}  // namespace Vorlan::Data::Translation

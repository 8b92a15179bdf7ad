#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Enemy.h"
#include "Domain/Unit/Model/UnitRecords.h"

namespace Vorlan::Domain::Menu::LoginBonusMenu::Model {

/// `NowGet` is a reward received just now, whose icon plays its animation.
VORLAN_ENUM(LoginBonusItemIconStatus, None, NowGet, Gotten, NotReceived);

/// A day's reward and where its icon stands on the sheet.
struct LoginBonusRewardModel {
  int Id = 0;
  /// For an advert reward, its advert reward group.
  int LoginBonusRewardGroupId = 0;
  /// The day.
  int SequenceNum = 0;
  int PosX = 0;
  int PosY = 0;
  int Scale = 0;
  bool IsDisplayAmountText = false;
  bool IsReceived = false;
  LoginBonusItemIconStatus Status{};
  bool IsLogin = false;
  /// Its item is none when the master data does not know it.
  Item::Model::Reward Reward;
};

/// The advert reward that the server has just granted.
using LoginBonusAdRewardGroupModel = LoginBonusRewardModel;

struct LoginBonusRewardCellModel {
  int Days = 0;
  LoginBonusRewardModel Normal;
  std::optional<LoginBonusRewardModel> AdReward;
  bool IsTodayReward = false;
  /// The layout with advert buttons.
  bool IsNormal = false;
};

struct LoginBonusSheetGroup {
  int Id = 0;
  int LoginBonusSheetGroupId = 0;
  int SequenceNum = 0;
  int LoginBonusRewardGroupId = 0;
  int LoginBonusAdRewardGroupId = 0;
  int BackGroundId = 0;
  std::optional<Domain::Unit::Model::UiUnitModel> Unit;
  std::optional<Domain::Unit::Model::UiEnemyModel> UnitEnemy;
};

/// One running login bonus.
struct LoginBonusTopViewModel {
  /// Names the bonus when its advert reward is claimed.
  int LoginBonusSettingId = 0;
  int LoginBonusSheetGroupId = 0;
  std::string LoginBonusName;
  int Priority = 0;
  bool IsLoop = false;
  Model::LoginBonusSheetGroup LoginBonusSheetGroup;
  std::vector<LoginBonusRewardCellModel> LoginBonusRewardCellModels;
  bool IsComplete = false;
  /// A pass lets the player claim the advert reward without the advert.
  bool IsPassEffect = false;
  /// Built for the screen that shows at the login.
  bool IsLogin = false;
  /// Today's day on the sheet.
  int RewardSequenceNum = 0;
  /// Enables the advert button.
  bool IsAdRewardReceive = false;
  bool IsAdReward = false;
};

using LoginBonuses = std::vector<LoginBonusTopViewModel>;

}  // namespace Vorlan::Domain::Menu::LoginBonusMenu::Model

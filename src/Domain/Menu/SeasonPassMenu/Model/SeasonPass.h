#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/Modal/ParametersOf.h"
#include "Core/DateTime.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Domain::Menu::SeasonPassMenu::Model {

VORLAN_ENUM(SeasonPassRewardStatus, Locked, Received, CanReceive);
VORLAN_ENUM(SeasonPassTopButtonType, RankUp, Detail, PaymentServices = 3, Trade);
VORLAN_ENUM(SeasonPassWebviewType, PaymentServices, Trade);

/// The reward of one track at one rank.
struct SeasonPassItemIcon {
  Item::Model::Reward Reward;
  bool IsReceived = false;
  bool IsLock = false;
  int Rank = 0;
  /// On the premium track: whether the player holds it, and whether its unlocking has yet to be shown.
  bool IsPaid = false;
  bool IsAnimationQueued = false;
  bool IsPremium = false;
};

/// A row of the track.
struct SeasonPassRewardCell {
  int RankId = 0;
  std::optional<SeasonPassItemIcon> NormalReward;
  std::optional<SeasonPassItemIcon> PremiumReward;
  /// The row of the highest rank.
  bool IsFeature = false;
  SeasonPassRewardStatus Status{};
  bool IsLoopReward = false;
};

struct SeasonPassRewardListModel {
  SeasonPassRewardCell MainReward;
  /// Stands after the last rank.
  SeasonPassRewardCell LoopReward;
  std::vector<SeasonPassRewardCell> RewardList;
};

struct SeasonPassRank {
  int Rank = 0;
  /// The points within the rank, and those that it takes.
  int RankValue = 0;
  int NextRankValue = 0;
  DateTime StartDate;
  DateTime EndDate;
  /// The time left, in words.
  std::string LimitText;
};

/// The diamonds that it costs to leave a rank early.
struct SeasonPassRankUpModel {
  int Rank = 0;
  int Cost = 0;
};

struct SeasonPassDetailModel {
  std::string Description;
  /// The free track's rewards, then the premium track's.
  std::vector<Item::Model::Reward> RewardList;
  bool IsPaid = false;
};

struct AboutSeasonPass {
  SeasonPassDetailModel DetailModel;
};
using ModalSeasonPassDetailParameters = App::Modal::ParametersOf<"SeasonPass/ModalSeasonPassDetail", AboutSeasonPass>;

struct RankUpOffer {
  /// Read at each change of the target, as it is then.
  const User::Model::Wallet* Wallet = nullptr;
  int NowRank = 0;
  std::vector<SeasonPassRankUpModel> RankUpList;
};
using ModalSeasonPassRankUpParameters = App::Modal::ParametersOf<"SeasonPass/ModalSeasonPassRankUp", RankUpOffer>;

}  // namespace Vorlan::Domain::Menu::SeasonPassMenu::Model

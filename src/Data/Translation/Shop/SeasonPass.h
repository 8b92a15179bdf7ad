#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "App/GameStrings/IGameStrings.h"
#include "App/Time/IGameTime.h"
#include "Data/Api/Response/SeasonPassResponses.h"
#include "Data/Translation/Item/Reward.h"
#include "Domain/Menu/SeasonPassMenu/Model/SeasonPass.h"

namespace Vorlan::Data::Translation {

namespace SeasonModel = Domain::Menu::SeasonPassMenu::Model;

/// The reward track of the season pass and the texts around it.
class SeasonPass {
 public:
  SeasonPass(const App::Time::IGameTime& time, const App::GameStrings::IGameStrings& strings, const Reward& rewards)
      : time_(time), strings_(strings), rewards_(rewards) {}

  /// `isUnlockQueued` says that the premium track's unlocking has yet to be shown. Throws for a pass without ranks.
  [[nodiscard]] SeasonModel::SeasonPassRewardListModel GetSeasonPassRewardCell(const Api::Response::SeasonPassInfo& info,
                                                                               const Api::Response::SeasonPassList& rewards,
                                                                               bool isUnlockQueued) const;
  [[nodiscard]] SeasonModel::SeasonPassRank GetSeasonPassRank(const Api::Response::SeasonPassInfo& info) const;
  [[nodiscard]] std::string GetLimitDateString(DateTime end) const;
  /// The free track's, the premium track's and then the loop's.
  [[nodiscard]] std::vector<ItemModel::Reward> ReceiveReward(const Api::Response::SeasonPassReceivedRewards& received) const;
  [[nodiscard]] SeasonModel::SeasonPassDetailModel GetSeasonPassDetail(const Api::Response::SeasonPassDetailData& data,
                                                                       bool isPaid) const;
  /// The game text below a line with the period, when both of its dates read.
  [[nodiscard]] static std::string Describe(const Api::Response::Period& period, std::string_view text);

 private:
  [[nodiscard]] std::optional<SeasonModel::SeasonPassItemIcon> GetItemIcon(const Api::Response::SeasonPassReward* record,
                                                                           int userRank) const;

  const App::Time::IGameTime& time_;
  const App::GameStrings::IGameStrings& strings_;
  const Reward& rewards_;
};

}  // namespace Vorlan::Data::Translation

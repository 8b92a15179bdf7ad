#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Data/Api/Response/BattleResponses.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Domain/BattleResult/Model/BattleResult.h"

namespace Vorlan::Data::Translation {

class Item;
class Unit;

/// Builds the result of a won, skipped or automatic battle, after the answer has reached the stores. A hero that the stores lack
/// keeps its entry without its unit; an item that cannot be built is left out.
class BattleResult {
 public:
  BattleResult(const DataStore::User::EventPoints& eventPoints, const DataStore::User::GadgetSubSkills& subSkills,
               const Item& items, const Unit& units)
      : eventPoints_(eventPoints), subSkills_(subSkills), items_(items), units_(units) {}

  /// Taken before a request, to tell afterwards which sub-skills are new.
  [[nodiscard]] std::vector<int> OwnedSubSkills() const;

  /// Fails if the answer lacks its heroes, its rewards or its level-up.
  [[nodiscard]] Domain::BattleResult::Model::BattleResultInfo TranslateBattleResultInfo(
      const Api::Response::WinBattleResultData& data, std::span<const int> prevSubSkills) const;

 private:
  using StageRewards = Domain::BattleResult::Model::BattleResultStageRewardData;

  [[nodiscard]] StageRewards TranslateBattleResultStageRewardData(const Api::Response::StageRewardData& data,
                                                                  std::span<const int> prevSubSkills) const;
  [[nodiscard]] StageRewards::Category TranslateCategory(const std::optional<std::vector<Api::Response::RewardData>>& records,
                                                         std::vector<int>& subSkillIds) const;

  const DataStore::User::EventPoints& eventPoints_;
  const DataStore::User::GadgetSubSkills& subSkills_;
  const Item& items_;
  const Unit& units_;
};

}  // namespace Vorlan::Data::Translation

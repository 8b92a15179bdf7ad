/*
 * Turns the server's answer to a battle into the model of its result, and works out which
 * sub-skills are new by comparing two moments. The caller takes OwnedSubSkills before the request,
 * lets the answer update the stores, and then passes that snapshot to TranslateBattleResultInfo.
 * Taken after the update, the snapshot would already hold the gains and nothing would count as
 * new.
 */
#include "Data/Translation/Quest/BattleResult.h"

#include "Core/Log.h"
#include "Data/Translation/Item/Item.h"
#include "Data/Translation/Unit/Unit.h"

namespace Vorlan::Data::Translation {
namespace {

namespace Model = Domain::BattleResult::Model;
using Domain::Item::Model::ItemType;

/// Diamonds come first, then coins, then the rest.
int PriorityOf(const Model::BattleResultRewardData& reward) {
  if (reward.ItemType() == ItemType::Diamond) return 1;
  return reward.ItemType() == ItemType::Coin ? 2 : 3;
}

}  // namespace

std::vector<int> BattleResult::OwnedSubSkills() const {
  std::vector<int> ids;
  for (const auto& row : subSkills_.GetList()) ids.push_back(row->GadgetSubSkillId);
  return ids;
}

Model::BattleResultInfo BattleResult::TranslateBattleResultInfo(const Api::Response::WinBattleResultData& data,
                                                                std::span<const int> prevSubSkills) const {
  if (!data.Units || !data.Rewards || !data.PlayerLevelUp) Fail("The battle's result lacks its heroes, rewards or level-up.");
  Model::BattleResultInfo result{
      .Rewards = TranslateBattleResultStageRewardData(*data.Rewards, prevSubSkills),
      .UpdateClearRank = data.UpdateClearRank.value_or(std::vector<int>()),
      .PlayerLevelUp = {data.PlayerLevelUp->PlayerLevelUpValue, data.PlayerLevelUp->HealValue},
      .IsPassEffect = data.IsPassEffect > 0,
      .Lap = std::max(data.Laps, 1),
  };
  for (const auto& growth : *data.Units) {
    result.Units.push_back(
        {units_.TranslateUserUnit(growth.UnitId), growth.BeforeLevel, growth.AfterLevel, growth.BeforeExp, growth.AfterExp});
  }
  return result;
}

BattleResult::StageRewards BattleResult::TranslateBattleResultStageRewardData(const Api::Response::StageRewardData& data,
                                                                              std::span<const int> prevSubSkills) const {
  StageRewards rewards{.ClearCoin = data.ClearCoin, .EventPoint = data.EventPoint};
  // These five calls append to the same SubSkillIds, so it lists the dropped sub-skills category
  // by category in this order, repeats included.
  rewards.ClearRankCompleteRewards = TranslateCategory(data.ClearRankCompleteRewards, rewards.SubSkillIds);
  rewards.ClearRankRewards = TranslateCategory(data.ClearRankRewards, rewards.SubSkillIds);
  rewards.QuestRewards = TranslateCategory(data.QuestRewards, rewards.SubSkillIds);
  rewards.FirstClearRewards = TranslateCategory(data.FirstClearRewards, rewards.SubSkillIds);
  rewards.AdditionalRewards = TranslateCategory(data.AdditionalRewards, rewards.SubSkillIds);
  for (const int id : OwnedSubSkills()) {
    // The second count stops an id that the store lists twice from being added twice: with 4 and 7
    // before and 4, 7, 9, 9 now, 9 is added once.
    if (std::ranges::count(prevSubSkills, id) + std::ranges::count(rewards.NewSubSkillIds, id) == 0)
      rewards.NewSubSkillIds.push_back(id);
  }
  // Captures the store itself and not this object, so the total is read when the function is
  // called, and the store must outlive the result.
  rewards.TotalEventPointFunc = [&points = eventPoints_](int eventId) -> std::uint64_t {
    const auto row = points.GetData(eventId);
    return row ? row->AmountProperty.Value() : 0;
  };
  return rewards;
}

BattleResult::StageRewards::Category BattleResult::TranslateCategory(
    const std::optional<std::vector<Api::Response::RewardData>>& records, std::vector<int>& subSkillIds) const {
  // A category missing from the answer stays nullopt, distinct from one that is there but ends up
  // empty.
  if (!records) return std::nullopt;
  std::vector<Model::BattleResultRewardData> rewards;
  for (const auto& record : *records) {
    auto item = items_.TranslateItem(record.ItemType, record.ItemId, false);
    if (!item) continue;
    // The id has to be read before the item is moved into the reward.
    if (item->ItemType() == ItemType::GadgetSubSkill) subSkillIds.push_back(static_cast<int>(item->ItemID()));
    rewards.push_back({std::move(item), record.Amount});
  }
  // Stable, so equals keep the answer's order: coin, A, diamond, B becomes diamond, coin, A, B.
  std::ranges::stable_sort(rewards, {}, PriorityOf);
  return rewards;
}

}  // namespace Vorlan::Data::Translation

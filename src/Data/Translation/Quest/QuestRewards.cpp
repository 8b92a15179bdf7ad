/*
 * Collects what a quest can pay: first-clear rewards, drops, base rewards, sub-skill groups and
 * mission rewards. Each list is read through the group or setting ids in the quest's row, its
 * entries are turned into rewards by the item translation, and entries without an item are then
 * removed. Missions also take in what the player has achieved, so they alone depend on progress.
 */
#include "Data/Translation/Quest/QuestRewards.h"

#include "Core/Log.h"
#include "Data/Translation/Item/Reward.h"

namespace Vorlan::Data::Translation {
namespace {

namespace Model = Domain::Quest::Model;
using DataStore::Master::QuestFirstRewardRow;
using DataStore::Master::QuestRewardRow;
using Domain::Item::Model::ItemType;

/// The item translation has logged the missing ones.
QuestRewards::List WithItems(QuestRewards::List rewards) {
  // Only the item is tested, so a reward with an amount of 0 stays in the list.
  std::erase_if(rewards, [](const Model::QuestReward& reward) { return !reward.Reward.Item; });
  return rewards;
}

}  // namespace

QuestRewards::List QuestRewards::TranslateFirstRewards(const QuestRow& quest) const {
  List list;
  const auto& table = tables_.Of(quest.QuestTypeProperty()).FirstRewardGroups;
  for (const auto& row : table.Where(&QuestFirstRewardRow::FirstRewardGroupId, quest.FirstRewardGroupId)) {
    list.push_back(rewards_.TranslateQuestFirstReward(row->ItemType, row->ItemId, row->Amount));
  }
  return WithItems(std::move(list));
}

QuestRewards::List QuestRewards::TranslateQuestRewards(const QuestRow& quest) const {
  List list;
  for (const auto& row : DropsOf(quest)) {
    list.push_back(rewards_.TranslateQuestReward(row->ItemType, row->ItemId, row->Amount, row->Probability, false,
                                                 row->IsPassEffect, false));
  }
  // Stable, so both halves keep table order: drops A, B and C with only B additional become B, A,
  // C.
  std::ranges::stable_partition(list, &Model::QuestReward::IsAdditional);
  return WithItems(std::move(list));
}

QuestRewards::List QuestRewards::TranslateBaseRewards(const QuestRow& quest) const {
  // These rewards have no table row: the item id is 0 and the type alone names them.
  const auto base = [this](ItemType type, int amount) {
    return rewards_.TranslateQuestReward(ToNumber(type), 0, amount, 0, false, false, true);
  };
  // Player and unit experience both equal the quest's cost. A cost of 10 and 500 coins pay 10, 10
  // and 500.
  return WithItems(
      {base(ItemType::PlayerExp, quest.Cost), base(ItemType::UnitExp, quest.Cost), base(ItemType::Coin, quest.Coin)});
}

Model::GadgetSubSkillGroups QuestRewards::TranslateSubSkillGroups(const QuestRow& quest) const {
  if (quest.QuestTypeProperty() != DataStore::Master::QuestType::SubSkill) return {};
  const auto drops = DropsOf(quest);
  // Only the first box among the drops is used. Its item id selects the groups, and without a box
  // the result is empty.
  const auto box = std::ranges::find(drops, ToNumber(ItemType::SubSkillBox), &QuestRewardRow::ItemType);
  return box == drops.end() ? Model::GadgetSubSkillGroups() : rewards_.TranslateQuestSubSkillGroups((*box)->ItemId);
}

Model::QuestMissions QuestRewards::TranslateQuestMissions(const QuestRow& quest,
                                                          const DataStore::User::QuestCondition& achieved) const {
  Model::QuestMissions missions{.IsCompleted = achieved.IsCompleted};
  const auto set = conditionSettings_.GetData(quest.ConditionSettingId);
  const auto rewards = rewardSettings_.GetData(quest.ConditionRewardSettingId);
  // Without both rows no mission can be paired with its reward, so the list stays empty; the
  // completed flag set above is kept.
  if (!set || !rewards) {
    Log::Error("The quest {} lacks its missions {} or their rewards {}.", quest.Name, quest.ConditionSettingId,
               quest.ConditionRewardSettingId);
    return missions;
  }

  // Pairs condition, reward and achieved flag by their number, so each line must use the same
  // number three times.
  const std::tuple<int, int, bool> slots[] = {
      {set->ConditionId1, rewards->ConditionRewardId1, achieved.Condition1},
      {set->ConditionId2, rewards->ConditionRewardId2, achieved.Condition2},
      {set->ConditionId3, rewards->ConditionRewardId3, achieved.Condition3},
  };
  for (const auto& [conditionId, rewardId, isCleared] : slots) {
    // A missing condition drops its slot and later missions move up, so a position in the list
    // need not be the slot's number. Each mission carries its condition id for that reason of
    // identity.
    if (const auto condition = conditions_.GetData(conditionId)) {
      missions.Missions.emplace_back(conditionId, condition->ConditionType, isCleared, TranslateConditionReward(rewardId));
    } else {
      Log::Error("QuestConditions has no row {}.", conditionId);
    }
  }
  // The reward for completing the whole set is separate from the three above and is paid on its
  // own flag.
  missions.CompleteReward = {TranslateConditionReward(rewards->CompleteRewardId), achieved.IsCompleted};
  return missions;
}

DataStore::Master::AbstractMaster<QuestRewardRow>::Rows QuestRewards::DropsOf(const QuestRow& quest) const {
  return tables_.Of(quest.QuestTypeProperty()).RewardGroups.Where(&QuestRewardRow::RewardGroupId, quest.RewardGroupId);
}

Domain::Item::Model::Reward QuestRewards::TranslateConditionReward(int conditionRewardId) const {
  if (const auto row = conditionRewards_.GetData(conditionRewardId))
    return rewards_.TranslateReward(row->ItemType, row->ItemId, row->Amount);
  // The caller gets an empty reward, so a mission whose reward row is missing is still listed.
  Log::Error("QuestConditionRewards has no row {}.", conditionRewardId);
  return {};
}

}  // namespace Vorlan::Data::Translation

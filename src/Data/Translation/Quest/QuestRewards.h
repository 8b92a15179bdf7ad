/*
 * Declares the translation of a quest's row into the rewards and missions shown with it. The
 * public methods are independent of each other and can be called in any order, and each returns a
 * fresh result.
 */
#pragma once

#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/User/QuestStores.h"
#include "Domain/Quest/Model/QuestRewards.h"

namespace Vorlan::Data::Translation {

// Declared only, since this header needs no more than a reference to it.
class Reward;

/// Builds what a quest pays. A reward whose item is unknown, and a mission whose rows are missing, are logged and left out.
class QuestRewards {
 public:
  using QuestRow = DataStore::Master::QuestRow;
  using List = std::vector<Domain::Quest::Model::QuestReward>;

  // All arguments are kept by reference and must outlive this object.
  QuestRewards(const Reward& rewards, const DataStore::Master::QuestTables& tables,
               const DataStore::Master::QuestConditionSettings& conditionSettings,
               const DataStore::Master::QuestConditions& conditions,
               const DataStore::Master::QuestConditionRewardSettings& rewardSettings,
               const DataStore::Master::QuestConditionRewards& conditionRewards)
      : rewards_(rewards),
        tables_(tables),
        conditionSettings_(conditionSettings),
        conditions_(conditions),
        rewardSettings_(rewardSettings),
        conditionRewards_(conditionRewards) {}

  // Those of the row's first-reward group, in table order.
  [[nodiscard]] List TranslateFirstRewards(const QuestRow& quest) const;
  /// The drops; those that a useful pass adds come first.
  [[nodiscard]] List TranslateQuestRewards(const QuestRow& quest) const;
  /// Player experience, unit experience and coins.
  [[nodiscard]] List TranslateBaseRewards(const QuestRow& quest) const;
  // Empty for every kind but `SubSkill`, and also if no drop is a sub-skill box.
  [[nodiscard]] Domain::Quest::Model::GadgetSubSkillGroups TranslateSubSkillGroups(const QuestRow& quest) const;
  // `achieved` must belong to the same quest; a default one stands for a player without an entry.
  [[nodiscard]] Domain::Quest::Model::QuestMissions TranslateQuestMissions(const QuestRow& quest,
                                                                           const DataStore::User::QuestCondition& achieved) const;

 private:
  // The raw rows of the quest's reward group, shared by the drops and the sub-skill groups.
  [[nodiscard]] DataStore::Master::AbstractMaster<DataStore::Master::QuestRewardRow>::Rows DropsOf(const QuestRow& quest) const;
  [[nodiscard]] Domain::Item::Model::Reward TranslateConditionReward(int conditionRewardId) const;

  const Reward& rewards_;
  const DataStore::Master::QuestTables& tables_;
  // Names the three conditions of a quest, while `conditions_` holds the conditions themselves.
  const DataStore::Master::QuestConditionSettings& conditionSettings_;
  const DataStore::Master::QuestConditions& conditions_;
  // Names the reward for each condition and for completing the set; `conditionRewards_` holds
  // their items and amounts.
  const DataStore::Master::QuestConditionRewardSettings& rewardSettings_;
  const DataStore::Master::QuestConditionRewards& conditionRewards_;
};

}  // namespace Vorlan::Data::Translation

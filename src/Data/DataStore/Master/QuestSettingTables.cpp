/*
 * Registers the fifteen tables of quest missions, continues, gimmicks, story scenes, enemy
 * descriptions and lap ranks with the container in one call, so a new table of this family needs
 * its type added to that list.
 */
#include "Data/DataStore/Master/QuestSettingTables.h"

#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindQuestSettingTables(Container& container) {
  BindTables<QuestConditionSettings, QuestConditions, QuestConditionRewardSettings, QuestConditionRewards, QuestContinueSettings,
             QuestGimmickSettings, QuestGimmickGroups, QuestGimmicks, QuestGimmickEffectGroups, QuestGimmickVfxGroups,
             QuestGimmickVfxs, MainQuestScenarioSettings, EventQuestScenarioSettings, QuestEnemyDescriptions,
             AutoQuestLapRankGroups>(container);
}

}  // namespace Vorlan::Data::DataStore::Master

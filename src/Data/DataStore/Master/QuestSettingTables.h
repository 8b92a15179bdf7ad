/*
 * Describes the rows of the quest side tables and the lookups on them. Rows refer to each other by
 * plain integer ids, and a caller follows a chain one table at a time: a gimmick setting names a
 * gimmick group, the group's rows name gimmicks, and a gimmick names its effect group. Tables
 * whose rows have a unique id of their own are plain aliases, while those that are read by group
 * or chapter are structs with a filtering method. The filters compare one integer field and leave
 * it to the caller to resolve the ids in the rows they return.
 */
#pragma once

#include "Data/DataStore/Master/Table.h"
#include "Domain/Master/Model/Quest.h"

namespace Vorlan::Data::DataStore::Master {

/// A quest's three missions.
struct QuestConditionSettingRow {
  int ConditionSettingId = 0;
  int ConditionId1 = 0;
  int ConditionId2 = 0;
  int ConditionId3 = 0;
  VORLAN_FIELDS(ConditionSettingId, ConditionId1, ConditionId2, ConditionId3)
  [[nodiscard]] auto GetPrimaryKey() const { return ConditionSettingId; }
};
using QuestConditionSettings = Table<"QuestConditionSettings", QuestConditionSettingRow>;

/// A mission: type 1 asks for a clear, 2 for no continue, any other for no damage. Only the server reads the values.
struct QuestConditionRow {
  int ConditionId = 0;
  int ConditionType = 0;
  int ConditionCheckValue = 0;
  // The five values are 64 bits wide, unlike the ids, so they can hold amounts beyond the range of
  // an int.
  std::int64_t ConditionValue1 = 0;
  std::int64_t ConditionValue2 = 0;
  std::int64_t ConditionValue3 = 0;
  std::int64_t ConditionValue4 = 0;
  std::int64_t ConditionValue5 = 0;
  VORLAN_FIELDS(ConditionId, ConditionType, ConditionCheckValue, ConditionValue1, ConditionValue2, ConditionValue3,
                ConditionValue4, ConditionValue5)
  [[nodiscard]] auto GetPrimaryKey() const { return ConditionId; }
};
using QuestConditions = Table<"QuestConditions", QuestConditionRow>;

/// The rewards of a quest's missions, by position, and for all three.
struct QuestConditionRewardSettingRow {
  int ConditionRewardSettingId = 0;
  // The position is the only link to the mission: ConditionRewardId2 belongs to ConditionId2 of
  // the quest's QuestConditionSettingRow, so reordering one side alone would pay the wrong reward.
  int ConditionRewardId1 = 0;
  int ConditionRewardId2 = 0;
  int ConditionRewardId3 = 0;
  int CompleteRewardId = 0;
  VORLAN_FIELDS(ConditionRewardSettingId, ConditionRewardId1, ConditionRewardId2, ConditionRewardId3, CompleteRewardId)
  [[nodiscard]] auto GetPrimaryKey() const { return ConditionRewardSettingId; }
};
using QuestConditionRewardSettings = Table<"QuestConditionRewardSettings", QuestConditionRewardSettingRow>;

// The item type, id and amount come from ItemAmountRow. As ConditionRewardId alone is the key, one
// reward id stands for one kind of item with its amount, not for a list of items.
struct QuestConditionRewardRow : ItemAmountRow {
  int ConditionRewardId = 0;
  VORLAN_FIELDS(ConditionRewardId, ItemType, ItemId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return ConditionRewardId; }
};
using QuestConditionRewards = Table<"QuestConditionRewards", QuestConditionRewardRow>;

/// How often a lost battle may be continued, and for how many diamonds.
struct QuestContinueSettingRow {
  int QuestContinueSettingId = 0;
  // Continues by movie have a count but no amount; the only amount in the row belongs to the
  // diamond continues.
  int MovieContinueCount = 0;
  int DiamondContinueCount = 0;
  int DiamondContinueAmount = 0;
  VORLAN_FIELDS(QuestContinueSettingId, MovieContinueCount, DiamondContinueCount, DiamondContinueAmount)
  [[nodiscard]] auto GetPrimaryKey() const { return QuestContinueSettingId; }
};
using QuestContinueSettings = Table<"QuestContinueSettings", QuestContinueSettingRow>;

// Entry point of the gimmick tables: one id leads to two separate groups, the gimmicks that act
// and the visual effects that are shown.
struct QuestGimmickSettingRow {
  int QuestGimmickSettingId = 0;
  int QuestGimmickGroupId = 0;
  int QuestGimmickVfxGroupId = 0;
  VORLAN_FIELDS(QuestGimmickSettingId, QuestGimmickGroupId, QuestGimmickVfxGroupId)
  [[nodiscard]] auto GetPrimaryKey() const { return QuestGimmickSettingId; }
};
using QuestGimmickSettings = Table<"QuestGimmickSettings", QuestGimmickSettingRow>;

// Ties one gimmick to one group. The group id repeats across the rows of a group, so it can't be
// the key and each row has an Id of its own.
struct QuestGimmickGroupRow {
  int Id = 0;
  int QuestGimmickGroupId = 0;
  int QuestGimmickId = 0;
  VORLAN_FIELDS(Id, QuestGimmickGroupId, QuestGimmickId)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};
struct QuestGimmickGroups : Table<"QuestGimmickGroups", QuestGimmickGroupRow> {
  // Takes a group id, not a row Id. With the rows (1, 7, 30) and (2, 7, 31), GetDataList(7) gives
  // both, and their last numbers, 30 and 31, are then the ids to look up in QuestGimmicks.
  [[nodiscard]] Rows GetDataList(int groupId) const { return Where(&Data::QuestGimmickGroupId, groupId); }
};

/// An effect of the stage itself. Times are in milliseconds.
struct QuestGimmickRow {
  int QuestGimmickId = 0;
  // Names a group in QuestGimmickEffectGroups, so one gimmick can have several effects, and
  // several gimmicks can share a group.
  int QuestGimmickEffectGroupId = 0;
  int TargetSide = 0;
  int FirstCoolTime = 0;
  int CoolTime = 0;
  int ConditionType = 0;
  std::string Name;
  std::string ImageName;
  VORLAN_FIELDS(QuestGimmickId, QuestGimmickEffectGroupId, TargetSide, FirstCoolTime, CoolTime, ConditionType, Name, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return QuestGimmickId; }
};
using QuestGimmicks = Table<"QuestGimmicks", QuestGimmickRow>;

// One effect of a gimmick. It is keyed by Id, since several rows may carry the same
// QuestGimmickEffectGroupId.
struct QuestGimmickEffectRow {
  int Id = 0;
  int QuestGimmickEffectGroupId = 0;
  int EffectId = 0;
  int Value = 0;
  VORLAN_FIELDS(Id, QuestGimmickEffectGroupId, EffectId, Value)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};
struct QuestGimmickEffectGroups : Table<"QuestGimmickEffectGroups", QuestGimmickEffectRow> {
  [[nodiscard]] Rows GetDataList(int groupId) const { return Where(&Data::QuestGimmickEffectGroupId, groupId); }
};

// Ties one visual effect to one group, in the same way as QuestGimmickGroupRow does for gimmicks.
struct QuestGimmickVfxGroupRow {
  int Id = 0;
  int QuestGimmickVfxGroupId = 0;
  int QuestGimmickVfxId = 0;
  VORLAN_FIELDS(Id, QuestGimmickVfxGroupId, QuestGimmickVfxId)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};
struct QuestGimmickVfxGroups : Table<"QuestGimmickVfxGroups", QuestGimmickVfxGroupRow> {
  [[nodiscard]] Rows GetDataList(int groupId) const { return Where(&Data::QuestGimmickVfxGroupId, groupId); }
};

struct QuestGimmickVfxRow {
  int QuestGimmickVfxId = 0;
  std::string QuestGimmickVfxName;
  VORLAN_FIELDS(QuestGimmickVfxId, QuestGimmickVfxName)
  [[nodiscard]] auto GetPrimaryKey() const { return QuestGimmickVfxId; }
};
using QuestGimmickVfxs = Table<"QuestGimmickVfxs", QuestGimmickVfxRow>;

/// A story scene of a quest: type 1 plays before the battle, type 2 after it.
struct QuestScenarioRow {
  int ScenarioId = 0;
  int QuestId = 0;
  int ScenarioType = 0;
  std::string ScenarioKey;
  std::string Title;
  std::string Summary;
  VORLAN_FIELDS(ScenarioId, QuestId, ScenarioType, ScenarioKey, Title, Summary)
  [[nodiscard]] auto GetPrimaryKey() const { return ScenarioId; }
};

// Adds the chapter to the shared scene row and inherits its key, ScenarioId. The field list spells
// out the inherited fields too, so a field added to QuestScenarioRow has to be added here and in
// EventQuestScenarioRow.
struct MainQuestScenarioRow : QuestScenarioRow {
  int ChapterId = 0;
  VORLAN_FIELDS(ScenarioId, ChapterId, QuestId, ScenarioType, ScenarioKey, Title, Summary)
};
// GetData is redeclared here with a chapter id, which hides the inherited lookup by key:
// GetData(3) on this type means chapter 3, not scene 3.
struct MainQuestScenarioSettings : Table<"MainQuestScenarioSettings", MainQuestScenarioRow> {
  /// The chapter's first scene.
  [[nodiscard]] RowPtr GetData(int chapterId) const { return First(&Data::ChapterId, chapterId); }
  [[nodiscard]] Rows GetDatas(int chapterId) const { return Where(&Data::ChapterId, chapterId); }
};

/// Against its name, `IsLock` opens the episode ahead of its chapter's unlock date.
struct EventQuestScenarioRow : QuestScenarioRow {
  int ScenarioGroupId = 0;
  int EventId = 0;
  bool IsLock = false;
  VORLAN_FIELDS(ScenarioId, ScenarioGroupId, EventId, QuestId, ScenarioType, ScenarioKey, Title, Summary, IsLock)
};
struct EventQuestScenarioSettings : Table<"EventQuestScenarioSettings", EventQuestScenarioRow> {
  // Selects by scenario group, not by EventId or QuestId, although the row carries all three.
  [[nodiscard]] Rows GetDatas(int groupId) const { return Where(&Data::ScenarioGroupId, groupId); }
};

struct QuestEnemyDescriptionRow {
  int QuestEnemyDescriptionId = 0;
  std::string Description;
  VORLAN_FIELDS(QuestEnemyDescriptionId, Description)
  [[nodiscard]] auto GetPrimaryKey() const { return QuestEnemyDescriptionId; }
};
// Spares callers the null check that GetData requires, at the price of a copy of the row.
struct QuestEnemyDescriptions : Table<"QuestEnemyDescriptions", QuestEnemyDescriptionRow> {
  /// An empty row for an unknown id.
  [[nodiscard]] Data GetDescription(int id) const {
    const RowPtr row = GetData(id);
    // The row is returned by value, so the result stays valid without the table. For an unknown id
    // it has id 0 and an empty description, so comparing the id tells the two cases apart.
    return row ? *row : Data();
  }
};

// One rank of a lap rank group. The row implements the domain's interface itself, so domain code
// can read it without knowing this layer. Its key is the pair of Id and group id, in that order.
struct AutoQuestLapRankRow : Domain::Master::Model::IAutoQuestLapRankGroups {
  int Id = 0;
  int AutoQuestLapRankGroupId = 0;
  int Rank = 0;
  int BorderTime = 0;
  int AutoTime = 0;
  VORLAN_FIELDS(Id, AutoQuestLapRankGroupId, Rank, BorderTime, AutoTime)

  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(Id, AutoQuestLapRankGroupId); }
  // The getters end in Property because a C++ class can't have a data member and a method of the
  // same name.
  [[nodiscard]] int AutoQuestLapRankGroupIdProperty() const override { return AutoQuestLapRankGroupId; }
  [[nodiscard]] int RankProperty() const override { return Rank; }
  [[nodiscard]] int BorderTimeProperty() const override { return BorderTime; }
  [[nodiscard]] int AutoTimeProperty() const override { return AutoTime; }
};
// GetData takes a group id here and hides the inherited lookup by key. It compares no ranks: the
// row it gives is the first match in the table's order, whatever its Rank.
struct AutoQuestLapRankGroups : Table<"AutoQuestLapRankGroups", AutoQuestLapRankRow> {
  /// The group's first rank.
  [[nodiscard]] RowPtr GetData(int groupId) const { return First(&Data::AutoQuestLapRankGroupId, groupId); }
};

}  // namespace Vorlan::Data::DataStore::Master

/*
 * Lays out the rows of the quest tables and shows quests, enemies and enemy skills to the game
 * through read-only domain interfaces. `VORLAN_FIELDS` lists what a row loads, `GetPrimaryKey`
 * tells rows apart, and the `Property` getters pass single fields on. Numbers link the rows: a
 * quest names a stage group, an entry of that group names two skills, and a skill names its effect
 * group. The kinds of quest share one base row and differ in their field lists and a few
 * overridden getters.
 */
#pragma once

#include "Data/DataStore/Master/Table.h"
#include "Domain/Master/Model/Quest.h"

namespace Vorlan::Data::DataStore::Master {

using Domain::Master::Model::QuestClearType;
using Domain::Master::Model::QuestType;

// Plain data without a domain interface, keyed by the number that a `QuestRow` holds in its own
// `ChapterId`.
struct QuestChapterRow {
  int ChapterId = 0;
  std::string Name;
  std::string BannerImage;
  VORLAN_FIELDS(ChapterId, Name, BannerImage)
  [[nodiscard]] auto GetPrimaryKey() const { return ChapterId; }
};

/// What the quests of all kinds hold. `IQuest` explains the fields.
struct QuestRow : Domain::Master::Model::IQuest {
  // Loaded, but not part of the key, which is the chapter together with the quest. Quest 3 of
  // chapter 2 has the key (2, 3) whatever its `Id`.
  int Id = 0;
  int ChapterId = 0;
  // Unique only within a chapter: chapters 1 and 2 can both have a quest 1, so a lookup needs the
  // chapter as well.
  int QuestId = 0;
  std::string Name;
  std::string Bgm;
  std::string MapResource;
  // Selects the `QuestStageGroupRow` entries of the battle, which are all those with this number.
  // Quests with the same number share them, so a change to the group reaches each of these quests.
  int QuestStageGroupId = 0;
  int Cost = 0;
  int RecommendedPower = 0;
  int UnlockSettingId = 0;
  int Coin = 0;
  // Leads to the `QuestFirstRewardRow` entries, while `RewardGroupId` leads to the
  // `QuestRewardRow` entries. The two number separate tables, so equal values do not mean the same
  // rewards.
  int FirstRewardGroupId = 0;
  int RewardGroupId = 0;
  int ConditionSettingId = 0;
  int ConditionRewardSettingId = 0;
  // Kept as the loaded number; `ClearTypeProperty` hands it out as the enumeration.
  int ClearType = 0;
  int Life = 0;
  int LimitTime = 0;
  int MapPlaceAttributeBonusAttack = 0;
  int MapPlaceAttributeBonusHp = 0;
  int QuestGimmickSettingId = 0;
  int QuestContinueSettingId = 0;
  int StageInfoSettingId = 0;
  // This flag and `IsAuto` are integers, unlike the `bool` in `QuestRewardRow`, and their getters
  // pass the number on unchanged.
  int IsSkip = 0;
  int IsAuto = 0;
  int AutoQuestLapRankGroupId = 0;
  std::string ImageName;
  // A new field needs an entry here besides its declaration, or it keeps its default.
  // `LimitedQuestRow` and `EventQuestRow` have complete lists of their own, so a column common to
  // all kinds must go into all three.
  VORLAN_FIELDS(Id, ChapterId, QuestId, Name, ImageName, Bgm, MapResource, QuestStageGroupId, Cost, RecommendedPower,
                UnlockSettingId, Coin, FirstRewardGroupId, RewardGroupId, ConditionSettingId, ConditionRewardSettingId, ClearType,
                Life, LimitTime, MapPlaceAttributeBonusAttack, MapPlaceAttributeBonusHp, QuestGimmickSettingId,
                QuestContinueSettingId, StageInfoSettingId, IsSkip, IsAuto, AutoQuestLapRankGroupId)

  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(ChapterIdProperty(), QuestId); }
  // Overrides nothing, so code that holds only an `IQuest` cannot ask for the picture. The getters
  // carry the suffix because a member function cannot share its name with a field.
  [[nodiscard]] const std::string& ImageNameProperty() const { return ImageName; }
  // The number is cast without a check, so a caller that switches on the result needs a branch for
  // values without an enumerator.
  [[nodiscard]] QuestClearType ClearTypeProperty() const override { return static_cast<QuestClearType>(ClearType); }
  // `GetPrimaryKey` goes through this virtual getter and not the field. That lets `EventQuestRow`
  // put its event in the chapter's place without defining a key of its own.
  [[nodiscard]] int ChapterIdProperty() const override { return ChapterId; }
  [[nodiscard]] int QuestIdProperty() const override { return QuestId; }
  // Returns a reference into the row, as the other text getters do. It is valid only while the row
  // lives, so keep a copy of the text if it must last longer than the table's contents.
  [[nodiscard]] const std::string& NameProperty() const override { return Name; }
  [[nodiscard]] const std::string& BgmProperty() const override { return Bgm; }
  [[nodiscard]] const std::string& MapResourceProperty() const override { return MapResource; }
  [[nodiscard]] int QuestStageGroupIdProperty() const override { return QuestStageGroupId; }
  [[nodiscard]] int CostProperty() const override { return Cost; }
  [[nodiscard]] int RecommendedPowerProperty() const override { return RecommendedPower; }
  [[nodiscard]] int UnlockSettingIdProperty() const override { return UnlockSettingId; }
  [[nodiscard]] int CoinProperty() const override { return Coin; }
  [[nodiscard]] int FirstRewardGroupIdProperty() const override { return FirstRewardGroupId; }
  [[nodiscard]] int RewardGroupIdProperty() const override { return RewardGroupId; }
  [[nodiscard]] int ConditionSettingIdProperty() const override { return ConditionSettingId; }
  [[nodiscard]] int ConditionRewardSettingIdProperty() const override { return ConditionRewardSettingId; }
  [[nodiscard]] int LifeProperty() const override { return Life; }
  [[nodiscard]] int LimitTimeProperty() const override { return LimitTime; }
  [[nodiscard]] int MapPlaceAttributeBonusAttackProperty() const override { return MapPlaceAttributeBonusAttack; }
  [[nodiscard]] int MapPlaceAttributeBonusHpProperty() const override { return MapPlaceAttributeBonusHp; }
  [[nodiscard]] int QuestGimmickSettingIdProperty() const override { return QuestGimmickSettingId; }
  [[nodiscard]] int QuestContinueSettingIdProperty() const override { return QuestContinueSettingId; }
  [[nodiscard]] int StageInfoSettingIdProperty() const override { return StageInfoSettingId; }
  [[nodiscard]] int IsSkipProperty() const override { return IsSkip; }
  [[nodiscard]] int IsAutoProperty() const override { return IsAuto; }
  [[nodiscard]] int AutoQuestLapRankGroupIdProperty() const override { return AutoQuestLapRankGroupId; }
};

/// A quest's kind is that of its table.
template <QuestType Kind>
struct QuestRowOf : QuestRow {
  // Fixed at compile time and not loaded, so no column can contradict the table that a row came
  // from. `QuestRowOf<QuestType::Limited>` answers `Limited` for each of its rows.
  [[nodiscard]] QuestType QuestTypeProperty() const override { return Kind; }
};

/// Serves unlock conditions only: the limited quests on offer come with the server's line-up. A limited quest is never played
/// automatically, so its row neither reads nor writes the two fields of automatic play, and answers 0 for them.
struct LimitedQuestRow : QuestRowOf<QuestType::Limited> {
  // This and the next three fields exist for limited quests alone. They have no getters, so they
  // can be read only from the row itself and not through `IQuest`.
  int ChallengeLimit = 0;
  int ChallengeResetType = 0;
  // Both dates stay text as loaded; the row neither parses nor compares them.
  std::string StartDate;
  std::string EndDate;
  // Names the columns of `QuestRow` again, with the four limited ones in place of `IsAuto` and
  // `AutoQuestLapRankGroupId`. Those two fields are still inherited and keep their 0.
  VORLAN_FIELDS(Id, ChapterId, QuestId, Name, ImageName, Bgm, MapResource, QuestStageGroupId, Cost, RecommendedPower,
                UnlockSettingId, Coin, FirstRewardGroupId, RewardGroupId, ConditionSettingId, ConditionRewardSettingId, ClearType,
                Life, LimitTime, MapPlaceAttributeBonusAttack, MapPlaceAttributeBonusHp, QuestGimmickSettingId,
                QuestContinueSettingId, StageInfoSettingId, IsSkip, ChallengeLimit, ChallengeResetType, StartDate, EndDate)

  [[nodiscard]] int IsAutoProperty() const override { return 0; }
  [[nodiscard]] int AutoQuestLapRankGroupIdProperty() const override { return 0; }
};

/// The event takes the chapter's place. `EventPoint` is what one clear earns.
struct EventQuestRow : QuestRowOf<QuestType::CycleEvent> {
  // Takes the first place of the key through `ChapterIdProperty`: quest 3 of event 12 has the key
  // (12, 3). The inherited `ChapterId` is missing from the list below and stays 0, so use the
  // getter and not the field. A copy into a plain `QuestRow` would lose the override and with it
  // the event.
  int EventId = 0;
  int EventPoint = 0;
  VORLAN_FIELDS(Id, EventId, QuestId, Name, ImageName, Bgm, MapResource, QuestStageGroupId, Cost, RecommendedPower,
                UnlockSettingId, Coin, FirstRewardGroupId, RewardGroupId, ConditionSettingId, ConditionRewardSettingId,
                EventPoint, ClearType, Life, LimitTime, MapPlaceAttributeBonusAttack, MapPlaceAttributeBonusHp,
                QuestGimmickSettingId, QuestContinueSettingId, StageInfoSettingId, IsSkip, IsAuto, AutoQuestLapRankGroupId)

  [[nodiscard]] int ChapterIdProperty() const override { return EventId; }
};

/// A drop. `Probability` is per ten thousand.
struct QuestRewardRow : ItemAmountRow {
  // Serves as the key, which lets one group hold the same item more than once, for instance in two
  // amounts with different odds.
  int Id = 0;
  int RewardGroupId = 0;
  // At 2500 the item drops one time in four, and 10000 makes it certain.
  int Probability = 0;
  bool IsPassEffect = false;
  VORLAN_FIELDS(Id, RewardGroupId, ItemType, ItemId, Amount, Probability, IsPassEffect)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};

// Has no probability, unlike a drop, so a row states just an item and its amount. `Id` is the key
// here too, and a group can have many rows.
struct QuestFirstRewardRow : ItemAmountRow {
  int Id = 0;
  int FirstRewardGroupId = 0;
  VORLAN_FIELDS(Id, FirstRewardGroupId, ItemType, ItemId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};

// One entry of a battle's line-up. Health, attack and the other fighting values stand in the entry
// itself, so the same `UnitEnemyId` can appear in several entries at different strengths.
struct QuestStageGroupRow : Domain::Master::Model::IQuestStageGroup {
  int QuestStageGroupId = 0;
  // Tells the entries of a group apart: (5, 1) and (5, 2) are two entries of group 5. A repeated
  // number within one group would give two rows the same key.
  int OrderId = 0;
  int Wave = 0;
  int DirectionId = 0;
  int IsFort = 0;
  int IsBoss = 0;
  // The condition is read together with its value and target in the next two fields. The row hands
  // all three on as loaded and does not interpret them.
  int SpawnCondition = 0;
  int SpawnConditionValue = 0;
  int SpawnConditionTarget = 0;
  int SpawnInterval = 0;
  int SpawnLimit = 0;
  std::int64_t UnitEnemyId = 0;
  int Hp = 0;
  int Attack = 0;
  int PhysicalDefense = 0;
  int EnergyDefense = 0;
  int AttackCoolTime = 0;
  int AttackCount = 0;
  int BulletSpeed = 0;
  int AttackRange = 0;
  int HitRange = 0;
  int TargetValue = 0;
  int CriticalRate = 0;
  int CriticalDamageRate = 0;
  int Speed = 0;
  int NeedBlockLevel = 0;
  // This and `EnemySkillId2` refer to the key of `QuestEnemySkillRow`. A third skill would need a
  // field, an entry in the list, and a getter both here and in the interface.
  int EnemySkillId1 = 0;
  int EnemySkillId2 = 0;
  std::string Description;
  std::int64_t BehaviorId = 0;
  int QuestEnemyDescriptionId = 0;
  VORLAN_FIELDS(QuestStageGroupId, OrderId, Wave, DirectionId, IsFort, IsBoss, SpawnCondition, SpawnConditionValue,
                SpawnConditionTarget, SpawnInterval, SpawnLimit, UnitEnemyId, Hp, Attack, PhysicalDefense, EnergyDefense,
                AttackCoolTime, AttackCount, BulletSpeed, AttackRange, HitRange, TargetValue, CriticalRate, CriticalDamageRate,
                Speed, NeedBlockLevel, EnemySkillId1, EnemySkillId2, Description, BehaviorId, QuestEnemyDescriptionId)

  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(QuestStageGroupId, OrderId); }
  [[nodiscard]] int QuestStageGroupIdProperty() const override { return QuestStageGroupId; }
  [[nodiscard]] int OrderIdProperty() const override { return OrderId; }
  [[nodiscard]] int WaveProperty() const override { return Wave; }
  [[nodiscard]] int DirectionIdProperty() const override { return DirectionId; }
  [[nodiscard]] int IsFortProperty() const override { return IsFort; }
  [[nodiscard]] int IsBossProperty() const override { return IsBoss; }
  [[nodiscard]] int SpawnConditionProperty() const override { return SpawnCondition; }
  [[nodiscard]] int SpawnConditionValueProperty() const override { return SpawnConditionValue; }
  [[nodiscard]] int SpawnConditionTargetProperty() const override { return SpawnConditionTarget; }
  [[nodiscard]] int SpawnIntervalProperty() const override { return SpawnInterval; }
  [[nodiscard]] int SpawnLimitProperty() const override { return SpawnLimit; }
  [[nodiscard]] std::int64_t UnitEnemyIdProperty() const override { return UnitEnemyId; }
  [[nodiscard]] int HpProperty() const override { return Hp; }
  [[nodiscard]] int AttackProperty() const override { return Attack; }
  [[nodiscard]] int PhysicalDefenseProperty() const override { return PhysicalDefense; }
  [[nodiscard]] int EnergyDefenseProperty() const override { return EnergyDefense; }
  [[nodiscard]] int AttackCoolTimeProperty() const override { return AttackCoolTime; }
  [[nodiscard]] int AttackCountProperty() const override { return AttackCount; }
  [[nodiscard]] int BulletSpeedProperty() const override { return BulletSpeed; }
  [[nodiscard]] int AttackRangeProperty() const override { return AttackRange; }
  [[nodiscard]] int HitRangeProperty() const override { return HitRange; }
  [[nodiscard]] int TargetValueProperty() const override { return TargetValue; }
  [[nodiscard]] int CriticalRateProperty() const override { return CriticalRate; }
  [[nodiscard]] int CriticalDamageRateProperty() const override { return CriticalDamageRate; }
  [[nodiscard]] int SpeedProperty() const override { return Speed; }
  [[nodiscard]] int NeedBlockLevelProperty() const override { return NeedBlockLevel; }
  [[nodiscard]] int EnemySkillId1Property() const override { return EnemySkillId1; }
  [[nodiscard]] int EnemySkillId2Property() const override { return EnemySkillId2; }
  [[nodiscard]] const std::string& DescriptionProperty() const override { return Description; }
  [[nodiscard]] std::int64_t BehaviorIdProperty() const override { return BehaviorId; }
  [[nodiscard]] int QuestEnemyDescriptionIdProperty() const override { return QuestEnemyDescriptionId; }
};

// Holds a skill's range, target, timing and conditions, while its results lie in the effect rows
// that `EnemySkillEffectGroupId` names. Skills with the same group number share those effects, so
// an edit to the group changes them all. The key is the skill alone, with no level beside it.
struct QuestEnemySkillRow : Domain::Master::Model::IQuestEnemySkill {
  int EnemySkillId = 0;
  int EnemySkillEffectGroupId = 0;
  int Range = 0;
  int TargetSide = 0;
  int TargetType = 0;
  int TargetValue = 0;
  int FirstCoolTime = 0;
  int CoolTime = 0;
  int ConditionType = 0;
  int ConditionValue = 0;
  int SkillCountLimit = 0;
  std::string Name;
  std::string ImageName;
  VORLAN_FIELDS(EnemySkillId, EnemySkillEffectGroupId, Range, TargetSide, TargetType, TargetValue, FirstCoolTime, CoolTime,
                ConditionType, ConditionValue, SkillCountLimit, Name, ImageName)

  [[nodiscard]] auto GetPrimaryKey() const { return EnemySkillId; }
  [[nodiscard]] int EnemySkillIdProperty() const override { return EnemySkillId; }
  [[nodiscard]] int EnemySkillEffectGroupIdProperty() const override { return EnemySkillEffectGroupId; }
  [[nodiscard]] int RangeProperty() const override { return Range; }
  [[nodiscard]] int TargetSideProperty() const override { return TargetSide; }
  [[nodiscard]] int TargetTypeProperty() const override { return TargetType; }
  [[nodiscard]] int TargetValueProperty() const override { return TargetValue; }
  [[nodiscard]] int FirstCoolTimeProperty() const override { return FirstCoolTime; }
  [[nodiscard]] int CoolTimeProperty() const override { return CoolTime; }
  [[nodiscard]] int ConditionTypeProperty() const override { return ConditionType; }
  [[nodiscard]] int ConditionValueProperty() const override { return ConditionValue; }
  [[nodiscard]] int SkillCountLimitProperty() const override { return SkillCountLimit; }
  [[nodiscard]] const std::string& NameProperty() const override { return Name; }
  [[nodiscard]] const std::string& ImageNameProperty() const override { return ImageName; }
};

// One effect within a group. A skill with several effects has a row for each, all with the same
// group number, and each row has its own value and its own end.
struct QuestEnemySkillEffectRow : Domain::Master::Model::IQuestEnemySkillEffectGroup {
  // The key, although no getter hands it out. The group number could not serve, since rows 1 and 2
  // may both belong to group 7.
  int Id = 0;
  int EnemySkillEffectGroupId = 0;
  int EffectId = 0;
  int Value = 0;
  int IsStackable = 0;
  // Read together with `EndValue`, whose meaning depends on this kind; neither says anything
  // alone.
  int EndType = 0;
  int EndValue = 0;
  VORLAN_FIELDS(Id, EnemySkillEffectGroupId, EffectId, Value, IsStackable, EndType, EndValue)

  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
  [[nodiscard]] int EnemySkillEffectGroupIdProperty() const override { return EnemySkillEffectGroupId; }
  [[nodiscard]] int EffectIdProperty() const override { return EffectId; }
  [[nodiscard]] int ValueProperty() const override { return Value; }
  [[nodiscard]] int IsStackableProperty() const override { return IsStackable; }
  [[nodiscard]] int EndTypeProperty() const override { return EndType; }
  [[nodiscard]] int EndValueProperty() const override { return EndValue; }
};

}  // namespace Vorlan::Data::DataStore::Master

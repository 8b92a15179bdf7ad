#pragma once

#include <cstdint>
#include <string>

#include "Domain/Master/Model/QuestType.h"

namespace Vorlan::Domain::Master::Model {

/// The master data of one quest, of whatever kind.
class IQuest {
 public:
  virtual ~IQuest() = default;
  [[nodiscard]] virtual QuestType QuestTypeProperty() const = 0;
  /// For a quest of a cycle event, the event id.
  [[nodiscard]] virtual int ChapterIdProperty() const = 0;
  [[nodiscard]] virtual int QuestIdProperty() const = 0;
  [[nodiscard]] virtual const std::string& NameProperty() const = 0;
  /// Empty for the default battle music.
  [[nodiscard]] virtual const std::string& BgmProperty() const = 0;
  [[nodiscard]] virtual const std::string& MapResourceProperty() const = 0;
  [[nodiscard]] virtual int QuestStageGroupIdProperty() const = 0;
  /// Stamina; a clear gives as much player and unit experience.
  [[nodiscard]] virtual int CostProperty() const = 0;
  [[nodiscard]] virtual int RecommendedPowerProperty() const = 0;
  [[nodiscard]] virtual int UnlockSettingIdProperty() const = 0;
  [[nodiscard]] virtual int CoinProperty() const = 0;
  [[nodiscard]] virtual int FirstRewardGroupIdProperty() const = 0;
  [[nodiscard]] virtual int RewardGroupIdProperty() const = 0;
  [[nodiscard]] virtual int ConditionSettingIdProperty() const = 0;
  [[nodiscard]] virtual int ConditionRewardSettingIdProperty() const = 0;
  [[nodiscard]] virtual QuestClearType ClearTypeProperty() const = 0;
  /// The bastion's maximum HP.
  [[nodiscard]] virtual int LifeProperty() const = 0;
  /// Seconds.
  [[nodiscard]] virtual int LimitTimeProperty() const = 0;
  /// This bonus and the next are per ten thousand.
  [[nodiscard]] virtual int MapPlaceAttributeBonusAttackProperty() const = 0;
  [[nodiscard]] virtual int MapPlaceAttributeBonusHpProperty() const = 0;
  /// 0 for no gimmicks.
  [[nodiscard]] virtual int QuestGimmickSettingIdProperty() const = 0;
  /// 0 for no continues.
  [[nodiscard]] virtual int QuestContinueSettingIdProperty() const = 0;
  [[nodiscard]] virtual int StageInfoSettingIdProperty() const = 0;
  /// Not 0: may be skipped once cleared.
  [[nodiscard]] virtual int IsSkipProperty() const = 0;
  /// Not 0: may be played automatically once its three missions are complete.
  [[nodiscard]] virtual int IsAutoProperty() const = 0;
  [[nodiscard]] virtual int AutoQuestLapRankGroupIdProperty() const = 0;
};

/// One enemy spawn row of a stage group. Ranges are pixels, times milliseconds, rates and speeds per ten thousand.
class IQuestStageGroup {
 public:
  virtual ~IQuestStageGroup() = default;
  [[nodiscard]] virtual int QuestStageGroupIdProperty() const = 0;
  [[nodiscard]] virtual int OrderIdProperty() const = 0;
  /// Counted from 1.
  [[nodiscard]] virtual int WaveProperty() const = 0;
  /// The route that the enemy follows.
  [[nodiscard]] virtual int DirectionIdProperty() const = 0;
  /// 0 spawns enemies and 1 places a fort; a row with any other number is not used.
  [[nodiscard]] virtual int IsFortProperty() const = 0;
  [[nodiscard]] virtual int IsBossProperty() const = 0;
  /// An `EnemySpawnCondition`.
  [[nodiscard]] virtual int SpawnConditionProperty() const = 0;
  /// A delay after the wave's start, or the HP rate of the watched enemy.
  [[nodiscard]] virtual int SpawnConditionValueProperty() const = 0;
  /// The order id of the watched enemy or fort.
  [[nodiscard]] virtual int SpawnConditionTargetProperty() const = 0;
  [[nodiscard]] virtual int SpawnIntervalProperty() const = 0;
  [[nodiscard]] virtual int SpawnLimitProperty() const = 0;
  [[nodiscard]] virtual std::int64_t UnitEnemyIdProperty() const = 0;
  [[nodiscard]] virtual int HpProperty() const = 0;
  [[nodiscard]] virtual int AttackProperty() const = 0;
  [[nodiscard]] virtual int PhysicalDefenseProperty() const = 0;
  [[nodiscard]] virtual int EnergyDefenseProperty() const = 0;
  [[nodiscard]] virtual int AttackCoolTimeProperty() const = 0;
  /// How many targets one attack hits.
  [[nodiscard]] virtual int AttackCountProperty() const = 0;
  [[nodiscard]] virtual int BulletSpeedProperty() const = 0;
  [[nodiscard]] virtual int AttackRangeProperty() const = 0;
  [[nodiscard]] virtual int HitRangeProperty() const = 0;
  [[nodiscard]] virtual int TargetValueProperty() const = 0;
  [[nodiscard]] virtual int CriticalRateProperty() const = 0;
  [[nodiscard]] virtual int CriticalDamageRateProperty() const = 0;
  [[nodiscard]] virtual int SpeedProperty() const = 0;
  [[nodiscard]] virtual int NeedBlockLevelProperty() const = 0;
  /// This id and the next are 0 or less for no skill.
  [[nodiscard]] virtual int EnemySkillId1Property() const = 0;
  [[nodiscard]] virtual int EnemySkillId2Property() const = 0;
  [[nodiscard]] virtual const std::string& DescriptionProperty() const = 0;
  [[nodiscard]] virtual std::int64_t BehaviorIdProperty() const = 0;
  [[nodiscard]] virtual int QuestEnemyDescriptionIdProperty() const = 0;
};

/// A skill that an enemy fires by itself. The range is in pixels, the times in milliseconds.
class IQuestEnemySkill {
 public:
  virtual ~IQuestEnemySkill() = default;
  [[nodiscard]] virtual int EnemySkillIdProperty() const = 0;
  [[nodiscard]] virtual int EnemySkillEffectGroupIdProperty() const = 0;
  [[nodiscard]] virtual int RangeProperty() const = 0;
  [[nodiscard]] virtual int TargetSideProperty() const = 0;
  [[nodiscard]] virtual int TargetTypeProperty() const = 0;
  [[nodiscard]] virtual int TargetValueProperty() const = 0;
  [[nodiscard]] virtual int FirstCoolTimeProperty() const = 0;
  [[nodiscard]] virtual int CoolTimeProperty() const = 0;
  [[nodiscard]] virtual int ConditionTypeProperty() const = 0;
  [[nodiscard]] virtual int ConditionValueProperty() const = 0;
  [[nodiscard]] virtual int SkillCountLimitProperty() const = 0;
  [[nodiscard]] virtual const std::string& NameProperty() const = 0;
  [[nodiscard]] virtual const std::string& ImageNameProperty() const = 0;
};

/// One effect of an enemy skill.
class IQuestEnemySkillEffectGroup {
 public:
  virtual ~IQuestEnemySkillEffectGroup() = default;
  [[nodiscard]] virtual int EnemySkillEffectGroupIdProperty() const = 0;
  /// An `EffectType`.
  [[nodiscard]] virtual int EffectIdProperty() const = 0;
  [[nodiscard]] virtual int ValueProperty() const = 0;
  /// 1 when the effect stacks with itself.
  [[nodiscard]] virtual int IsStackableProperty() const = 0;
  /// An `EndConditionType`.
  [[nodiscard]] virtual int EndTypeProperty() const = 0;
  [[nodiscard]] virtual int EndValueProperty() const = 0;
};

/// One lap rank of an auto quest, in seconds.
class IAutoQuestLapRankGroups {
 public:
  virtual ~IAutoQuestLapRankGroups() = default;
  [[nodiscard]] virtual int AutoQuestLapRankGroupIdProperty() const = 0;
  [[nodiscard]] virtual int RankProperty() const = 0;
  /// The lower bound of the rank in record time.
  [[nodiscard]] virtual int BorderTimeProperty() const = 0;
  /// How long one automatic lap takes.
  [[nodiscard]] virtual int AutoTimeProperty() const = 0;
};

}  // namespace Vorlan::Domain::Master::Model

#pragma once

#include "Data/DataStore/Master/Table.h"

namespace Vorlan::Data::DataStore::Master {

/// A hero. `ReSortieCoolTime` is in milliseconds and `HitAreaSize` in pixels; the hero is hidden until `ShowDate`, if that
/// parses.
struct UnitRow {
  std::int64_t UnitId = 0;
  std::int64_t ResourceId = 0;
  std::string Name;
  std::string NameRuby;
  std::string Nickname;
  std::string FormName;
  int Attribute = 0;
  int ReSortieCoolTime = 0;
  int AttackPowerType = 0;
  int HitAreaSize = 0;
  int ClassId = 0;
  int UnisonId1 = 0;
  int UnisonId2 = 0;
  int UnisonId3 = 0;
  int UnitSkillLevelCostSettingId = 0;
  int SeriesId = 0;
  int UnitGroupId = 0;
  int AttackVfxId1 = 0;
  int AttackVfxId2 = 0;
  std::string ColorCode;
  std::string ShowDate;
  VORLAN_FIELDS(UnitId, ResourceId, Name, NameRuby, Nickname, FormName, Attribute, ReSortieCoolTime, AttackPowerType, HitAreaSize,
                ClassId, UnisonId1, UnisonId2, UnisonId3, UnitSkillLevelCostSettingId, SeriesId, UnitGroupId, AttackVfxId1,
                AttackVfxId2, ColorCode, ShowDate)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitId; }
};
using Units = Table<"Units", UnitRow>;

struct UnitGroupRow {
  int UnitGroupId = 0;
  std::string Name;
  std::string NameRuby;
  std::string CrestImageName;
  VORLAN_FIELDS(UnitGroupId, Name, NameRuby, CrestImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitGroupId; }
};
using UnitGroups = Table<"UnitGroups", UnitGroupRow>;

/// The series that a hero or gadget comes from.
struct SeriesRow {
  int SeriesId = 0;
  std::string Name;
  std::string Description;
  std::string ImageName;
  std::string BroadcastPeriod;
  VORLAN_FIELDS(SeriesId, Name, Description, ImageName, BroadcastPeriod)
  [[nodiscard]] auto GetPrimaryKey() const { return SeriesId; }
};
using Series = Table<"Series", SeriesRow>;

/// A hero's values at level 1 of one rarity, and what each further level adds. Times are in milliseconds, ranges in pixels, rates
/// and the speed per ten thousand.
struct UnitRarityRow {
  std::int64_t UnitId = 0;
  int Rarity = 0;
  int Hp = 0;
  int Attack = 0;
  int PhysicalDefense = 0;
  int EnergyDefense = 0;
  int AttackCoolTime = 0;
  int AttackRange = 0;
  int BlockRange = 0;
  int SearchRange = 0;
  int Speed = 0;
  int CriticalRate = 0;
  int CriticalDamageRate = 0;
  int RelocatePreparingTime = 0;
  int RelocateCoolTime = 0;
  int Cost = 0;
  int SpecialAttack = 0;
  int LevelUpHp = 0;
  int LevelUpAttack = 0;
  int LevelUpPhysicalDefense = 0;
  int LevelUpEnergyDefense = 0;
  VORLAN_FIELDS(UnitId, Rarity, Hp, Attack, PhysicalDefense, EnergyDefense, AttackCoolTime, AttackRange, BlockRange, SearchRange,
                Speed, CriticalRate, CriticalDamageRate, RelocatePreparingTime, RelocateCoolTime, Cost, SpecialAttack, LevelUpHp,
                LevelUpAttack, LevelUpPhysicalDefense, LevelUpEnergyDefense)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(UnitId, Rarity); }
};
using UnitRarities = Table<"UnitRarities", UnitRarityRow>;

/// The awakening stones that a rarity takes in all, and the level that it allows.
struct UnitRaritySettingRow {
  int Rarity = 0;
  int TotalRarityItemAmount = 0;
  int LevelLimitValue = 0;
  VORLAN_FIELDS(Rarity, TotalRarityItemAmount, LevelLimitValue)
  [[nodiscard]] auto GetPrimaryKey() const { return Rarity; }
};
using UnitRaritySettings = Table<"UnitRaritySettings", UnitRaritySettingRow>;

struct UnitClassRow {
  int ClassId = 0;
  std::string Name;
  int UnitType = 0;
  std::string ImageName;
  int AttackActionType = 0;
  VORLAN_FIELDS(ClassId, Name, UnitType, ImageName, AttackActionType)
  [[nodiscard]] auto GetPrimaryKey() const { return ClassId; }
};
using UnitClasses = Table<"UnitClasses", UnitClassRow>;

/// A class at one class level. `BulletSpeed` is per ten thousand.
struct UnitClassStatusRow {
  int ClassId = 0;
  int ClassLevel = 0;
  int BlockLevel = 0;
  int ClassSkillGroupId = 0;
  int AdditionalAttackGroupId = 0;
  int AttackTargetCount = 0;
  int AttackContinuousCount = 0;
  int BulletSpeed = 0;
  VORLAN_FIELDS(ClassId, ClassLevel, BlockLevel, ClassSkillGroupId, AdditionalAttackGroupId, AttackTargetCount,
                AttackContinuousCount, BulletSpeed)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(ClassId, ClassLevel); }
};
struct UnitClassStatuses : Table<"UnitClassStatuses", UnitClassStatusRow> {
  [[nodiscard]] Rows GetDatas(int classId) const { return Where(&Data::ClassId, classId); }
};

/// What a class adds to every n-th normal attack.
struct UnitClassAdditionalAttackRow {
  int AdditionalAttackGroupId = 0;
  int AdditionalAttackType = 0;
  int AdditionalAttackInterval = 0;
  int AdditionalAttackValue = 0;
  VORLAN_FIELDS(AdditionalAttackGroupId, AdditionalAttackType, AdditionalAttackInterval, AdditionalAttackValue)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(AdditionalAttackGroupId, AdditionalAttackType); }
};
using UnitClassAdditionalAttackGroups = Table<"UnitClassAdditionalAttackGroups", UnitClassAdditionalAttackRow>;

struct UnitSkillRow {
  std::int64_t UnitId = 0;
  int SpecialSkillId = 0;
  int ActiveSkillId = 0;
  int PassiveSkillId1 = 0;
  int PassiveSkillId2 = 0;
  VORLAN_FIELDS(UnitId, SpecialSkillId, ActiveSkillId, PassiveSkillId1, PassiveSkillId2)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitId; }
};
using UnitSkills = Table<"UnitSkills", UnitSkillRow>;

/// Who an enemy is. Its combat values come from the stage that places it.
struct UnitEnemyRow {
  std::int64_t UnitEnemyId = 0;
  std::int64_t ResourceId = 0;
  std::string Name;
  std::string NickName;
  std::string FormName;
  int UnitGroupId = 0;
  int AttackActionType = 0;
  int AttackPowerType = 0;
  int MoveType = 0;
  int UnisonId1 = 0;
  int UnisonId2 = 0;
  int UnisonId3 = 0;
  std::string ShowDate;
  int IsShow = 0;
  int AttackVfxId = 0;
  VORLAN_FIELDS(UnitEnemyId, ResourceId, Name, NickName, FormName, UnitGroupId, AttackActionType, AttackPowerType, MoveType,
                UnisonId1, UnisonId2, UnisonId3, ShowDate, IsShow, AttackVfxId)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitEnemyId; }
};
using UnitEnemies = Table<"UnitEnemies", UnitEnemyRow>;

/// One of a hero's movies; they all share its key.
struct UnitIntroductionMovieRow {
  std::int64_t UnitId = 0;
  std::string Title;
  std::string Url;
  int Priority = 0;
  VORLAN_FIELDS(UnitId, Title, Url, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitId; }
};
struct UnitIntroductionMovies : Table<"UnitIntroductionMovies", UnitIntroductionMovieRow> {
  struct Movies {
    std::vector<std::string> Titles;
    std::vector<std::string> Urls;
  };

  /// In display order. A hero without any is logged.
  [[nodiscard]] Movies GetDatas(std::int64_t unitId) const;
};

/// The line that a hero speaks when drawn at rarity 5.
struct UnitGachaTextRow {
  std::int64_t UnitId = 0;
  std::string Text;
  VORLAN_FIELDS(UnitId, Text)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitId; }
};
using UnitGachaTexts = Table<"UnitGachaTexts", UnitGachaTextRow>;

/// A hero on offer in the first hero selection.
struct FirstSelectUnitRow {
  int Id = 0;
  std::int64_t UnitId = 0;
  std::string BannerImageName;
  std::string SelectUnitImageName;
  std::string Description;
  int Priority = 0;
  VORLAN_FIELDS(Id, UnitId, BannerImageName, SelectUnitImageName, Description, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitId; }
};
using FirstSelectUnits = Table<"FirstSelectUnits", FirstSelectUnitRow>;

}  // namespace Vorlan::Data::DataStore::Master

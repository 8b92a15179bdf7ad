#pragma once

#include "Data/DataStore/Master/Table.h"

namespace Vorlan::Data::DataStore::Master {

/// One effect of a skill. `Value` is per ten thousand, or a plain amount for the count and cost effects; `EndValue` is in
/// milliseconds or a number of attacks, as `EndType` says.
struct SkillEffectRow {
  int Id = 0;
  int EffectId = 0;
  int Value = 0;
  int IsStackable = 0;
  int EndType = 0;
  int EndValue = 0;
  VORLAN_FIELDS(Id, EffectId, Value, IsStackable, EndType, EndValue)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};

/// A table of effects, each of which names its group in the field `GroupId`.
template <TableName Name, class Row, int Row::* GroupId>
struct EffectGroups : Table<Name, Row> {
  [[nodiscard]] auto GetDataList(int groupId) const { return this->Where(GroupId, groupId); }
};

/// Whom a skill that fires by itself reaches, and when. The range is in pixels, the times in milliseconds.
struct AutoSkillRow {
  int Range = 0;
  int TargetSide = 0;
  int TargetType = 0;
  int TargetValue = 0;
  int FirstCoolTime = 0;
  int CoolTime = 0;
  int ConditionType = 0;
  int ConditionValue = 0;
  int SkillCountLimit = 0;
  VORLAN_FIELDS(Range, TargetSide, TargetType, TargetValue, FirstCoolTime, CoolTime, ConditionType, ConditionValue,
                SkillCountLimit)
};

/// An active skill at one level. The range is in pixels, times in milliseconds, rates per ten thousand.
struct ActiveSkillRow {
  int ActiveSkillId = 0;
  int Level = 0;
  int ActiveSkillEffectGroupId = 0;
  int Range = 0;
  int TargetSide = 0;
  int TargetType = 0;
  int TargetValue = 0;
  int CoolTime = 0;
  int FirstCoolTime = 0;
  int DamageRate = 0;
  int IsCritical = 0;
  int DefenseIgnoreRate = 0;
  int AttackContinuousCount = 0;
  std::string ImageName;
  int AttackVfxId = 0;
  VORLAN_FIELDS(ActiveSkillId, Level, ActiveSkillEffectGroupId, Range, TargetSide, TargetType, TargetValue, CoolTime,
                FirstCoolTime, DamageRate, IsCritical, DefenseIgnoreRate, AttackContinuousCount, ImageName, AttackVfxId)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(ActiveSkillId, Level); }
};
struct ActiveSkills : Table<"ActiveSkills", ActiveSkillRow> {
  static constexpr std::string_view ActiveSkillName = "アクティブスキル";
};

struct ActiveSkillEffectRow : SkillEffectRow {
  int ActiveSkillEffectGroupId = 0;
  VORLAN_DERIVED_FIELDS(SkillEffectRow, ActiveSkillEffectGroupId)
};
using ActiveSkillEffectGroups =
    EffectGroups<"ActiveSkillEffectGroups", ActiveSkillEffectRow, &ActiveSkillEffectRow::ActiveSkillEffectGroupId>;

struct PassiveSkillRow : AutoSkillRow {
  int PassiveSkillId = 0;
  int Level = 0;
  int PassiveSkillEffectGroupId = 0;
  std::string ImageName;
  VORLAN_FIELDS(PassiveSkillId, Level, PassiveSkillEffectGroupId, Range, TargetSide, TargetType, TargetValue, FirstCoolTime,
                CoolTime, ConditionType, ConditionValue, SkillCountLimit, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(PassiveSkillId, Level); }
};
struct PassiveSkills : Table<"PassiveSkills", PassiveSkillRow> {
  static constexpr std::string_view PassiveSkillName1 = "パッシブスキル1";
  static constexpr std::string_view PassiveSkillName2 = "パッシブスキル2";
};

struct PassiveSkillEffectRow : SkillEffectRow {
  int PassiveSkillEffectGroupId = 0;
  VORLAN_DERIVED_FIELDS(SkillEffectRow, PassiveSkillEffectGroupId)
};
using PassiveSkillEffectGroups =
    EffectGroups<"PassiveSkillEffectGroups", PassiveSkillEffectRow, &PassiveSkillEffectRow::PassiveSkillEffectGroupId>;

struct ClassSkillRow : AutoSkillRow {
  int ClassSkillId = 0;
  int ClassSkillEffectGroupId = 0;
  VORLAN_FIELDS(ClassSkillId, ClassSkillEffectGroupId, Range, TargetSide, TargetType, TargetValue, FirstCoolTime, CoolTime,
                ConditionType, ConditionValue, SkillCountLimit)
  [[nodiscard]] auto GetPrimaryKey() const { return ClassSkillId; }
};
using ClassSkills = Table<"ClassSkills", ClassSkillRow>;

struct ClassSkillEffectRow : SkillEffectRow {
  int ClassSkillEffectGroupId = 0;
  VORLAN_DERIVED_FIELDS(SkillEffectRow, ClassSkillEffectGroupId)
};
using ClassSkillEffectGroups =
    EffectGroups<"ClassSkillEffectGroups", ClassSkillEffectRow, &ClassSkillEffectRow::ClassSkillEffectGroupId>;

/// One of the skills that a class level grants.
struct ClassSkillGroupRow {
  int Id = 0;
  int ClassSkillGroupId = 0;
  int ClassSkillId = 0;
  VORLAN_FIELDS(Id, ClassSkillGroupId, ClassSkillId)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};
struct ClassSkillGroups : Table<"ClassSkillGroups", ClassSkillGroupRow> {
  [[nodiscard]] Rows GetDataList(int groupId) const { return Where(&Data::ClassSkillGroupId, groupId); }
};

/// A special skill at one level. Ranges are in pixels, the cool time in milliseconds, the cost in special points.
struct SpecialSkillRow {
  int SpecialSkillId = 0;
  int Level = 0;
  int SpecialSkillEffectGroupId = 0;
  int SelectRange = 0;
  int AttackRange = 0;
  int CoolTime = 0;
  int Cost = 0;
  int SpecialSkillAdditionalEffectGroupId = 0;
  std::string Name;
  std::string ImageName;
  int SelectAttackVfxId = 0;
  int AttackVfxId = 0;
  VORLAN_FIELDS(SpecialSkillId, Level, SpecialSkillEffectGroupId, SelectRange, AttackRange, CoolTime, Cost,
                SpecialSkillAdditionalEffectGroupId, Name, ImageName, SelectAttackVfxId, AttackVfxId)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(SpecialSkillId, Level); }
};
using SpecialSkills = Table<"SpecialSkills", SpecialSkillRow>;

struct SpecialSkillEffectRow : SkillEffectRow {
  int SpecialSkillEffectGroupId = 0;
  VORLAN_DERIVED_FIELDS(SkillEffectRow, SpecialSkillEffectGroupId)
};
using SpecialSkillEffectGroups =
    EffectGroups<"SpecialSkillEffectGroups", SpecialSkillEffectRow, &SpecialSkillEffectRow::SpecialSkillEffectGroupId>;

/// An effect of a special skill that has targets of its own.
struct SpecialSkillAdditionalEffectRow : SkillEffectRow {
  int SpecialSkillAdditionalEffectGroupId = 0;
  int TargetSide = 0;
  int TargetType = 0;
  VORLAN_DERIVED_FIELDS(SkillEffectRow, SpecialSkillAdditionalEffectGroupId, TargetSide, TargetType)
};
using SpecialSkillAdditionalEffectGroups = EffectGroups<"SpecialSkillAdditionalEffectGroups", SpecialSkillAdditionalEffectRow,
                                                        &SpecialSkillAdditionalEffectRow::SpecialSkillAdditionalEffectGroupId>;

/// The bonus for a deck that holds `ConditionValue` heroes of one unison.
struct UnisonRow {
  int UnisonId = 0;
  std::string Name;
  int ConditionValue = 0;
  int EffectId = 0;
  int Value = 0;
  VORLAN_FIELDS(UnisonId, Name, ConditionValue, EffectId, Value)
  [[nodiscard]] auto GetPrimaryKey() const { return UnisonId; }
};
using Unisons = Table<"Unisons", UnisonRow>;

/// The look and sound of an attack.
struct AttackVfxRow {
  int AttackVfxId = 0;
  std::string AttackVfxName;
  std::string AttackSeName;
  VORLAN_FIELDS(AttackVfxId, AttackVfxName, AttackSeName)
  [[nodiscard]] auto GetPrimaryKey() const { return AttackVfxId; }
};
using AttackVfxs = Table<"AttackVfxs", AttackVfxRow>;

}  // namespace Vorlan::Data::DataStore::Master

#pragma once

#include <string>
#include <vector>

#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/CoolTime.h"
#include "Domain/InGame/Model/Value/Stats.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Domain/Skill/Model/EffectType.h"
#include "Domain/Skill/Model/SkillVocabulary.h"

// An order describes one skill for one battle. The battle's data builds them from master data; `SkillFactory` and
// `GimmickCreator` turn them into live skills.
namespace Vorlan::Domain::InGame::Model {

using Skill::Model::ConditionType;
using Skill::Model::EffectType;
using Skill::Model::EndConditionType;
using Skill::Model::GimmickTargetSide;
using Skill::Model::TargetSide;
using Skill::Model::TargetType;

/// One effect of a skill.
struct SkillEffectOrder {
  Model::EffectType EffectType{};
  PartRate Value;
  bool IsStackable = false;
  EndConditionType EndType = EndConditionType::None;
  /// Milliseconds or hits, by `EndType`.
  int EndValue = 0;

  /// A master value is parts per ten thousand, except for the effects that add a plain amount: there 3 becomes 3.0.
  static SkillEffectOrder Create(Model::EffectType effectType, int value, bool isStackable, EndConditionType endType,
                                 int endValue) {
    const auto part = IsAdditionStatusUpDown(effectType) ? PartRate::Part::Normalize : PartRate::Part::TenThousand;
    return {effectType, PartRate(part, static_cast<float>(value)), isStackable, endType, endValue};
  }
  static SkillEffectOrder Create(Model::EffectType effectType, PartRate value, bool isStackable, EndConditionType endType,
                                 int endValue) {
    return {effectType, value, isStackable, endType, endValue};
  }
};

/// An effect of a special skill that chooses its own targets.
struct SpecialSkillAdditionalEffectOrder : SkillEffectOrder {
  Model::TargetSide TargetSide = Model::TargetSide::Companion;
  Model::TargetType TargetType = Model::TargetType::Self;

  /// `value` is a master value or a rate.
  static SpecialSkillAdditionalEffectOrder Create(Model::EffectType effectType, auto value, bool isStackable,
                                                  EndConditionType endType, int endValue, Model::TargetSide targetSide,
                                                  Model::TargetType targetType) {
    return {SkillEffectOrder::Create(effectType, value, isStackable, endType, endValue), targetSide, targetType};
  }
};

/// The skill that the player, or the automatic switch, fires from an ally.
struct ActiveSkillOrder {
  int ActiveSkillId = 0;
  int Level = 0;
  Model::AttackPowerType AttackPowerType = Model::AttackPowerType::Physical;
  /// Around the owner; 0 is unlimited.
  Pixel Range;
  Model::TargetSide TargetSide = Model::TargetSide::Opponent;
  Model::TargetType TargetType = Model::TargetType::InRange;
  /// The number of targets; 0 is every candidate.
  int TargetValue = 0;
  /// The normalised value of each cool time is its length in seconds.
  PartRate CoolTime;
  PartRate FirstCoolTime;
  PartRate DamageRate;
  /// Every hit is critical.
  bool IsCritical = false;
  PartRate DefenseIgnoreRate;
  /// Hits on each target.
  int AttackContinuousCount = 0;
  Model::VfxNames VfxNames;
  std::string Name;
  std::string Detail;
  std::string ImageName;
  std::vector<SkillEffectOrder> Effects;
};

/// A skill that fires by its condition. `Side` is relative to the owner for a unit's skill and absolute for a gimmick.
template <class Side>
struct ConditionalSkillOrder {
  Pixel Range;
  Side TargetSide = Side::All;
  Model::TargetType TargetType = Model::TargetType::Self;
  int TargetValue = 0;
  Model::ConditionType ConditionType = Model::ConditionType::None;
  int ConditionValue = 0;
  /// The most activations; 0 is unlimited.
  int SkillCountLimit = 0;
  /// Only passive skills and gimmicks have a name and an image.
  std::string Name;
  std::string Detail;
  std::string ImageName;
  TimeUnit FirstCoolTime;
  TimeUnit CoolTime;
  std::vector<SkillEffectOrder> Effects;
};

using AutoSkillOrder = ConditionalSkillOrder<TargetSide>;
using PassiveSkillOrder = AutoSkillOrder;
using ClassSkillOrder = AutoSkillOrder;
using GadgetSkillOrder = AutoSkillOrder;
using UnisonSkillOrder = AutoSkillOrder;
using GimmickOrder = ConditionalSkillOrder<GimmickTargetSide>;

/// A visual effect that the stage's gimmicks need.
struct GimmickVfx {
  std::string Name;

  bool operator==(const GimmickVfx&) const = default;
};

/// The special points that one use of a special skill costs.
using ExecuteSpecialSckillPoint = Stat<struct ExecuteSpecialSckillPointTag, float>;
using ISpecialSkillPointPaid = ExecuteSpecialSckillPoint;

enum class SpecialSkillTargetType {
  /// Hits within `SelectRange` of the owner.
  All,
  /// Hits within the attack range of the aimed point.
  RangeSelect,
};

/// An ally's aimed attack.
struct SpecialSkillOrder {
  static constexpr SpecialSkillTargetType TargetType = SpecialSkillTargetType::RangeSelect;

  /// Not running.
  Model::CoolTime CoolTime;
  Model::Attack Attack;
  ISpecialSkillPointPaid CostPoint;
  Pixel SelectRange;
  Pixel AttackRange;
  Model::AttackPowerType AttackPowerType = Model::AttackPowerType::Physical;
  /// Played at the aimed point.
  VfxNames EffectSetting;
  /// Played with each hit.
  VfxNames DamageEffectSetting;
  /// Applied to the units hit.
  std::vector<SkillEffectOrder> Effects;
  std::vector<SpecialSkillAdditionalEffectOrder> AdditionalEffects;
};

}  // namespace Vorlan::Domain::InGame::Model

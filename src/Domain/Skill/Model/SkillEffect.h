#pragma once

#include "Domain/InGame/Model/Value/PartRate.h"
#include "Domain/Skill/Model/EffectType.h"
#include "Domain/Skill/Model/SkillVocabulary.h"

namespace Vorlan::Domain::Skill::Model {

using InGame::Model::PartRate;

/// One effect of a skill.
struct SkillEffect {
  Model::EffectType EffectType{};
  PartRate Value;
  EndConditionType EndType = EndConditionType::None;
  /// Milliseconds or a number of normal attacks, by `EndType`.
  int EndValue = 0;

  /// Reads a value of master data: a plain amount for the effects that add one, else parts per ten thousand.
  static SkillEffect Create(Model::EffectType type, int value, EndConditionType endType, int endValue) {
    const auto part = IsAdditionStatusUpDown(type) ? PartRate::Part::Normalize : PartRate::Part::TenThousand;
    return Create(type, PartRate(part, static_cast<float>(value)), endType, endValue);
  }
  static SkillEffect Create(Model::EffectType type, PartRate value, EndConditionType endType, int endValue) {
    return {type, value, endType, endValue};
  }

  bool operator==(const SkillEffect&) const = default;
};

using ISkillEffectModel = SkillEffect;

/// An effect that a special skill has on targets of its own, besides those it hits.
struct SpecialSkillAdditionalEffect : SkillEffect {
  Model::TargetSide TargetSide{};
  Model::TargetType TargetType{};

  /// `value` is a number of master data or a ready `PartRate`.
  static SpecialSkillAdditionalEffect Create(Model::EffectType type, auto value, EndConditionType endType, int endValue,
                                             Model::TargetSide side, Model::TargetType target) {
    return {SkillEffect::Create(type, value, endType, endValue), side, target};
  }

  bool operator==(const SpecialSkillAdditionalEffect&) const = default;
};

}  // namespace Vorlan::Domain::Skill::Model

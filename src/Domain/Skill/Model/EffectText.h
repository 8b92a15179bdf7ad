#pragma once

#include <string>
#include <vector>

#include "Domain/Skill/Model/EffectPhrases.h"

namespace Vorlan::Domain::Skill::Model {

// Every skill description is generated from the skill's numbers. Fill in the record of its kind and call `GetText`.
// Rates are parts per ten thousand, and a `TargetValue` below 1 means everyone.

/// The description of an active skill.
struct ActiveSkillEffectText {
  TimeUnit FirstCoolTime;
  TimeUnit CoolTime;
  Model::TargetSide TargetSide{};
  Model::TargetType TargetType{};
  int TargetValue = 0;
  int DamageRate = PartRate::One.TenThousand();
  int DefenseIgnoreRate = 0;
  int AttackContinuousCount = 1;
  std::vector<SkillEffect> Effects;
  Pixel Range;

  [[nodiscard]] std::string GetText() const;
  [[nodiscard]] std::string GetTextWithCoolTime() const;
};

/// The numbers of a skill that fires by itself.
struct AutoSkillValues {
  TimeUnit FirstCoolTime;
  TimeUnit CoolTime;
  Model::TargetSide TargetSide{};
  Model::TargetType TargetType{};
  int TargetValue = 0;
  /// How often it may fire; 0 for no limit.
  int CountLimit = 0;
  Model::ConditionType ConditionType{};
  int ConditionValue = 0;
  std::vector<SkillEffect> Effects;
  Pixel Range;
};

/// The description of a passive skill. Its screens show the cool times apart, so `GetText` leaves them out.
struct PassiveSkillEffectText {
  AutoSkillValues Values;

  [[nodiscard]] std::string GetText() const;
  [[nodiscard]] std::string GetTextWithCoolTime() const;
};

/// The description of a class skill or a gadget's skill, cool times included.
struct ClassSkillEffectText {
  AutoSkillValues Values;

  [[nodiscard]] std::string GetText() const;
};

using GadgetMainSkillEffectText = ClassSkillEffectText;
using GadgetSubSkillEffectText = ClassSkillEffectText;

/// The description of a stage gimmick.
struct GimmickEffectText {
  TimeUnit FirstCoolTime;
  TimeUnit CoolTime;
  GimmickTargetSide TargetSide{};
  Model::TargetType TargetType{};
  int TargetValue = 0;
  Model::ConditionType ConditionType{};
  int ConditionValue = 0;
  std::vector<SkillEffect> Effects;

  [[nodiscard]] std::string GetText() const;
};

/// The description of a special skill.
struct SpecialSkillEffectText {
  TimeUnit CoolTime;
  std::vector<SkillEffect> Effects;
  std::vector<SpecialSkillAdditionalEffect> AdditionalEffects;
  Pixel SelectRange;
  Pixel AttackRange;

  [[nodiscard]] std::string GetText() const;
};

/// The description of a unison and of what activates it.
struct UnisonEffectText {
  int ConditionValue = 0;
  Model::EffectType EffectType{};
  int EffectValue = 0;

  [[nodiscard]] std::string GetText() const;
  [[nodiscard]] std::string GetConditionText() const;
};

}  // namespace Vorlan::Domain::Skill::Model

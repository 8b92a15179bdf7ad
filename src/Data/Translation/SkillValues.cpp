/*
 * Copies master rows of skills into the value types that their descriptions are built from.
 * Numbers become enum values by a plain cast without a range check, so an unknown number passes
 * through unchanged.
 */
#include "Data/Translation/SkillValues.h"

#include "Domain/Unit/Model/BattleValues.h"

namespace Vorlan::Data::Translation {

using namespace Domain::Skill::Model;
using Domain::Unit::Model::MasterTime;

// Rows are translated one at a time; TranslateEffects in the header calls this for a whole list.
SkillEffect TranslateEffect(const DataStore::Master::SkillEffectRow& row) {
  return SkillEffect::Create(EffectType{row.EffectId}, row.Value, EndConditionType{row.EndType}, row.EndValue);
}

// The effects are translated beforehand and taken by value, so a caller can move its list in
// without a copy. Both cool times must go through MasterTime, as in TranslateAutoSkill.
ActiveSkillEffectText TranslateActiveSkill(const DataStore::Master::ActiveSkillRow& row, std::vector<SkillEffect> effects) {
  return {.FirstCoolTime = MasterTime(row.FirstCoolTime),
          .CoolTime = MasterTime(row.CoolTime),
          .TargetSide = TargetSide{row.TargetSide},
          .TargetType = TargetType{row.TargetType},
          .TargetValue = row.TargetValue,
          .DamageRate = row.DamageRate,
          .DefenseIgnoreRate = row.DefenseIgnoreRate,
          .AttackContinuousCount = row.AttackContinuousCount,
          .Effects = std::move(effects),
          .Range = Pixel(static_cast<float>(row.Range))};
}

// Unlike an active skill, this carries a condition and a count limit but no damage values.
AutoSkillValues TranslateAutoSkill(const DataStore::Master::AutoSkillRow& row, std::vector<SkillEffect> effects) {
  return {.FirstCoolTime = MasterTime(row.FirstCoolTime),
          .CoolTime = MasterTime(row.CoolTime),
          .TargetSide = TargetSide{row.TargetSide},
          .TargetType = TargetType{row.TargetType},
          .TargetValue = row.TargetValue,
          .CountLimit = row.SkillCountLimit,
          .ConditionType = ConditionType{row.ConditionType},
          .ConditionValue = row.ConditionValue,
          .Effects = std::move(effects),
          .Range = Pixel(static_cast<float>(row.Range))};
}

}  // namespace Vorlan::Data::Translation

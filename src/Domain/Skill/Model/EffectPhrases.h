#pragma once

#include <span>
#include <string>

#include "Domain/InGame/Model/Value/Pixel.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"
#include "Domain/Skill/Model/SkillEffect.h"

namespace Vorlan::Domain::Skill::Model {

using InGame::Model::Pixel;
using InGame::Model::TimeUnit;

/// The Japanese phrases from which skill descriptions are put together. A phrase that does not apply is empty.
namespace EffectPhrases {

std::string GetTargetType(TargetType type);
std::string GetTargetSide(TargetSide side);
/// A count below 1 means everyone.
std::string GetTargetValue(int count);
std::string GetTarget(TargetType type, TargetSide side, int count);
std::string GetRange(TargetType type, Pixel range);
/// Up to two lines.
std::string GetCoolTime(TimeUnit firstCoolTime, TimeUnit coolTime);
std::string GetConditionType(ConditionType type, int value);
/// How long an effect lasts. Under a condition that is a state, it lasts as long as the state and nothing is said.
std::string GetEndConditionType(EndConditionType endType, int endValue, ConditionType condition);
/// The stat that a status up or down changes, such as "攻撃力"; empty for any other effect.
std::string GetStatName(EffectType type);
/// The name of an ailment, such as "毒"; empty for any other effect.
std::string GetAilmentName(EffectType type);
/// The particle that joins a target to this effect.
std::string GetPreStringForEffectType(EffectType type);
/// One effect; `endText` is used by those that last.
std::string GetEffectType(EffectType type, PartRate value, const std::string& endText);
/// All effects, behind the particle of the first.
std::string GetEffectType(std::span<const SkillEffect> effects, ConditionType condition);

}  // namespace EffectPhrases

}  // namespace Vorlan::Domain::Skill::Model

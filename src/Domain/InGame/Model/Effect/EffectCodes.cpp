/*
 * Sorts master effect codes into the battle's effect families. Each parser pairs a membership test
 * with a cast that keeps the number, and `IsPositive` uses these parsers to judge a code by its
 * family's own rule.
 */
#include "Domain/InGame/Model/Effect/EffectCodes.h"

#include "Domain/Skill/Model/EffectType.h"

namespace Vorlan::Domain::InGame::Model {

using Skill::Model::EffectType;

namespace {

// `isMember` must come from the test for the same `Family`, since the cast itself checks nothing.
template <class Family>
std::optional<Family> ParseIf(bool isMember, EffectType code) {
  return isMember ? std::optional(static_cast<Family>(code)) : std::nullopt;
}

}  // namespace

std::optional<StatusUpDownType> TryParseToStatusUpDownType(EffectType code) {
  return ParseIf<StatusUpDownType>(IsStatusUpDown(code), code);
}

std::optional<BuffDebuffType> TryParseToBuffDebuffType(EffectType code) {
  return ParseIf<BuffDebuffType>(IsBuffDebuff(code), code);
}

std::optional<DisorderType> TryParseToDisorderType(EffectType code) { return ParseIf<DisorderType>(IsDisorder(code), code); }

std::optional<EnchantAttackType> TryParseToEnchantAttackType(EffectType code) {
  return ParseIf<EnchantAttackType>(IsEnchantAttack(code), code);
}

std::optional<CriticalTargetingType> TryParseToCriticalTargetingType(EffectType code) {
  return ParseIf<CriticalTargetingType>(IsCriticalTargetingEffect(code), code);
}

std::optional<DamageSkillEffectType> TryParseToDamageSkillEffectType(EffectType code) {
  return ParseIf<DamageSkillEffectType>(IsDamageSkillEffect(code), code);
}

bool IsPositive(EffectType code) {
  if (const auto type = TryParseToStatusUpDownType(code)) return IsPositive(*type);
  if (const auto type = TryParseToBuffDebuffType(code)) return IsPositive(*type);
  // Codes outside the first two families have no sign of their own: ailments are unfavourable, and
  // the rest, such as enchanted attacks, count as favourable.
  return !IsDisorder(code);
}

}  // namespace Vorlan::Domain::InGame::Model

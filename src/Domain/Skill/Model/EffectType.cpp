/*
 * Sorts effects into families by their numbers, which are laid out in blocks. A family is a range
 * whose gaps `IsDefined` rejects, a short list, or both, and families may overlap. The answers
 * decide how master data is read, how an effect is worded and under which sub-skill tab it falls,
 * so a new effect's number matters as much as its name.
 */
#include "Domain/Skill/Model/EffectType.h"

#include <algorithm>
#include <initializer_list>

#include "Core/Log.h"

namespace Vorlan::Domain::Skill::Model {
namespace {

using enum EffectType;

/// Whether `type` is an effect of the block from `first` to `last`. Blocks have gaps.
bool IsMemberOf(EffectType type, EffectType first, EffectType last) { return first <= type && type <= last && IsDefined(type); }

bool AnyOf(EffectType type, std::initializer_list<EffectType> types) { return std::ranges::find(types, type) != types.end(); }

}  // namespace

// One range covers ups and downs; a number between them, such as 15000, is no effect and fails.
bool IsStatusUpDown(EffectType type) {
  return IsMemberOf(type, AttackUp, EnergyDefenseDown) || AnyOf(type, {PlaceAttributeAttackUp, PlaceAttributeHpUp});
}

// `SkillEffect::Create` asks this to choose the unit, so a change here alters the stored value as
// well as the text.
bool IsAdditionStatusUpDown(EffectType type) {
  return AnyOf(type,
               {BlockCountUp, AttackTargetCountUp, BlockCountDown, AttackTargetCountDown, RelocateCostCut, RelocateCostIncrease});
}

// Runs from 30001 to 45002, immunities and one-time effects included; ailments start above it.
bool IsBuffDebuff(EffectType type) { return IsMemberOf(type, Berserk, KnockBack); }

// `Fatal` and `KnockBack` act once too, but are numbered among the debuffs.
bool IsDirectlyBuffDebuff(EffectType type) {
  return IsMemberOf(type, Recover, PassiveSkill2CoolTimeShortening) || AnyOf(type, {Fatal, KnockBack});
}

bool IsDisorder(EffectType type) { return IsMemberOf(type, Stun, Laceration); }

bool IsEnchantAttack(EffectType type) { return IsMemberOf(type, EnchantStunAttack, EnchantKnockBackAttack); }

bool IsCriticalTargetingEffect(EffectType type) { return IsMemberOf(type, CriticalTargetingStun, CriticalTargetingKnockBack); }

bool IsDamageSkillEffect(EffectType type) { return type == GimmickPercentDamageNoVfx; }

bool IsPercentDamageSkillEffect(EffectType type) { return type == GimmickPercentDamageNoVfx; }

bool IsFixedDamageSkillEffect(EffectType type) { return IsDamageSkillEffect(type) && !IsPercentDamageSkillEffect(type); }

SubSkillEffectGroup TranslateEffectGroup::GetGroup(EffectType type) {
  // Checked first, since an unknown number would otherwise pass for `Support`.
  if (!IsDefined(type)) Fail("サブスキル効果グループが未実装です: {0}", static_cast<int>(type));
  if (AnyOf(type, {AttackUp, AttackDown})) return SubSkillEffectGroup::Attack;
  if (AnyOf(type, {DefenseUp, PhysicsDefenseUp, EnergyDefenseUp, DefenseDown, PhysicsDefenseDown, EnergyDefenseDown})) {
    return SubSkillEffectGroup::Defense;
  }
  // Takes all the rest, `SpecialAttackUp` included.
  return SubSkillEffectGroup::Support;
}

// `AttackUp`, `SpeedUp`, `AttackDown` give `Attack`, `Support`.
std::vector<SubSkillEffectGroup> TranslateEffectGroup::GetGroups(std::span<const EffectType> types) {
  std::vector<SubSkillEffectGroup> groups;
  for (const EffectType type : types) {
    const SubSkillEffectGroup group = GetGroup(type);
    if (std::ranges::find(groups, group) == groups.end()) groups.push_back(group);
  }
  return groups;
}

}  // namespace Vorlan::Domain::Skill::Model

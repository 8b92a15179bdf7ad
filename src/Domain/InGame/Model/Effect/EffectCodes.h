#pragma once

#include <optional>

#include "Core/Enum.h"
#include "Core/Log.h"

namespace Vorlan::Domain::Skill::Model {
enum class EffectType : int;
}

// Master data names every effect by one `EffectType` code. The battle splits
// that space into one enumeration for each family of effects, and every
// enumerator keeps its master number.
namespace Vorlan::Domain::InGame::Model {

/// A temporary rise or fall of one stat.
VORLAN_ENUM(StatusUpDownType, None = -1, AttackUp = 10001, DefenseUp, SpeedUp, CriticalRateUp, CriticalDamageRateUp, AttackAreaUp,
            AttackSpeedUp, HpUp, SpecialAttackUp, SpecialAttackDamageRangeUp, BlockCountUp, AttackTargetCountUp, PhysicsDefenseUp,
            EnergyDefenseUp, AttackDown = 20001, DefenseDown, SpeedDown, CriticalRateDown, CriticalDamageRateDown, AttackAreaDown,
            AttackSpeedDown, HpDown, SpecialAttackDown, SpecialAttackDamageRangeDown, BlockCountDown, AttackTargetCountDown,
            PhysicsDefenseDown, EnergyDefenseDown, PlaceAttributeAttackUp = 1010001, PlaceAttributeHpUp = 1010008);

/// An ability or a handicap other than a plain stat change.
VORLAN_ENUM(BuffDebuffType, None = -1, Berserk = 30001, Avoid, Parry, Barrier, HealPeriodic, Invincible, CounterAttack, Guts,
            HpAbsorption, DisorderResistance, RelocateCostCut, RelocatePrepareTimeCut = 30013, AllDebuffDisabler = 30100,
            StunDisabler, FreezeDisabler, PoisonDisabler, DeadlyPoisonDisabler, CurseDisabler, BurnDisabler,
            DebilityDisabler = 30108, LacerationDisabler, FatalDisabler = 30301, DisorderedUnitKiller = 30400, StunUnitKiller,
            LacerationUnitKiller = 30409, HalfPlusHpUnitKiller = 30501, AttackUpForFieldUnitCount = 30801,
            SpecialAttackUpForFieldUnitCount = 30809, PhysicsDefenseUpForFieldUnitCount = 30813,
            DefenseUpEach10PercentHpDecrease = 31002, AttackUpForUnitCountInShortRange = 31301, DefenseUpForUnitCountInShortRange,
            AttackUpForUnitCountInMiddleRange = 31401, DefenseUpForUnitCountInMiddleRange,
            AttackUpForUnitCountInLongRange = 31501, DefenseUpForUnitCountInLongRange,
            AttackUpForUnitCountInExtraLongRange = 31601, DefenseUpForUnitCountInExtraLongRange, Recover = 35001, Unbind,
            PercentageHeal, ActiveSkillFirstCoolTimeShortening, PassiveSkill1FirstCoolTimeShortening,
            PassiveSkill2FirstCoolTimeShortening, ActiveSkillCoolTimeShortening, PassiveSkill1CoolTimeShortening,
            PassiveSkill2CoolTimeShortening, BuffDisabler = 40001, HealDisabler, RelocateCostIncrease = 40005, Fatal = 45001,
            KnockBack);

/// An ailment.
VORLAN_ENUM(DisorderType, None = -1, Stun = 50001, Freeze, Poison, DeadlyPoison, Curse, Burn, Debility = 50008, Laceration);

/// What each hit of the bearer's normal attacks inflicts.
VORLAN_ENUM(EnchantAttackType, None = -1, Stun = 60001, Poison = 60003, Burn = 60006, Debility = 60008, Laceration = 60009,
            Fatal = 60201, KnockBack = 60202);

/// What each critical hit of the bearer inflicts.
VORLAN_ENUM(CriticalTargetingType, None = -1, Stun = 70001, Burn = 70006, KnockBack = 70102);

/// Damage dealt outside the damage formulas.
VORLAN_ENUM(DamageSkillEffectType, None = -1, GimmickPercentDamageNoVfx = 80000);

/// The family of a skill effect.
VORLAN_ENUM(SkillEffectType, Attack, StatusUpDown, BuffDebuff, Disorder, EnchantAttack, CriticalTargeting, DamageSkillEffect);

/// Whether `type` names a kind of its family: `None` and unlisted numbers do not.
template <DescribedEnum Family>
bool IsKind(Family type) {
  return type != Family::None && IsDefined(type);
}

template <DescribedEnum Family>
[[noreturn]] void FailUnknownKind(Family type) {
  Fail("次のEffectTypeクラスの取得処理を追加する必要があります。- {}", type);
}

// Each gives the code as a member of its family, or nothing for a code of
// another family.
std::optional<StatusUpDownType> TryParseToStatusUpDownType(Skill::Model::EffectType code);
std::optional<BuffDebuffType> TryParseToBuffDebuffType(Skill::Model::EffectType code);
std::optional<DisorderType> TryParseToDisorderType(Skill::Model::EffectType code);
std::optional<EnchantAttackType> TryParseToEnchantAttackType(Skill::Model::EffectType code);
std::optional<CriticalTargetingType> TryParseToCriticalTargetingType(Skill::Model::EffectType code);
std::optional<DamageSkillEffectType> TryParseToDamageSkillEffectType(Skill::Model::EffectType code);

/// Whether the effect favours the unit that bears it. A code of no family
/// counts as favourable.
bool IsPositive(Skill::Model::EffectType code);

constexpr bool IsNegative(StatusUpDownType type) {
  return type >= StatusUpDownType::AttackDown && type <= StatusUpDownType::EnergyDefenseDown;
}
constexpr bool IsPositive(StatusUpDownType type) { return type != StatusUpDownType::None && !IsNegative(type); }

constexpr bool IsPositive(BuffDebuffType type) {
  return type >= BuffDebuffType::Berserk && type <= BuffDebuffType::PassiveSkill2CoolTimeShortening;
}
constexpr bool IsNegative(BuffDebuffType type) {
  return type >= BuffDebuffType::BuffDisabler && type <= BuffDebuffType::KnockBack;
}
constexpr bool IsCoolTimeShortening(BuffDebuffType type) {
  return type >= BuffDebuffType::ActiveSkillFirstCoolTimeShortening && type <= BuffDebuffType::PassiveSkill2CoolTimeShortening;
}
/// Acts at once and is never held.
constexpr bool IsDirectly(BuffDebuffType type) {
  using enum BuffDebuffType;
  return type == Recover || type == Unbind || type == PercentageHeal || IsCoolTimeShortening(type) || type == Fatal ||
         type == KnockBack;
}
/// A second one merges into the one that is held.
constexpr bool IsOverwriteEndCondition(BuffDebuffType type) { return type == BuffDebuffType::Barrier; }
/// May be held more than once.
constexpr bool IsStack(BuffDebuffType type) {
  return type != BuffDebuffType::None && !IsDirectly(type) && !IsOverwriteEndCondition(type);
}

/// Changes the rates of the unit's `SkillStatus`.
constexpr bool IsInStatusUpDown(DisorderType type) { return type == DisorderType::Burn || type == DisorderType::Debility; }

constexpr bool IsPercentDamage(DamageSkillEffectType type) { return type == DamageSkillEffectType::GimmickPercentDamageNoVfx; }
constexpr bool IsFixedDamage(DamageSkillEffectType type) { return type == DamageSkillEffectType::None; }

}  // namespace Vorlan::Domain::InGame::Model

#pragma once

#include <span>
#include <vector>

#include "Core/Enum.h"

namespace Vorlan::Domain::Skill::Model {

/// Every effect that a skill, a gadget or a gimmick can have. The numbers are those of master data and never change meaning.
VORLAN_ENUM(
    EffectType,
    // Status ups
    AttackUp = 10001, DefenseUp = 10002, SpeedUp = 10003, CriticalRateUp = 10004, CriticalDamageRateUp = 10005,
    AttackAreaUp = 10006, AttackSpeedUp = 10007, HpUp = 10008, SpecialAttackUp = 10009, SpecialAttackDamageRangeUp = 10010,
    BlockCountUp = 10011, AttackTargetCountUp = 10012, PhysicsDefenseUp = 10013, EnergyDefenseUp = 10014,

    // Status downs
    AttackDown = 20001, DefenseDown = 20002, SpeedDown = 20003, CriticalRateDown = 20004, CriticalDamageRateDown = 20005,
    AttackAreaDown = 20006, AttackSpeedDown = 20007, HpDown = 20008, SpecialAttackDown = 20009,
    SpecialAttackDamageRangeDown = 20010, BlockCountDown = 20011, AttackTargetCountDown = 20012, PhysicsDefenseDown = 20013,
    EnergyDefenseDown = 20014,

    // Buffs
    Berserk = 30001, Avoid = 30002, Parry = 30003, Barrier = 30004, HealPeriodic = 30005, Invincible = 30006,
    CounterAttack = 30007, Guts = 30008, HpAbsorption = 30009, DisorderResistance = 30010, RelocateCostCut = 30011,
    RelocatePrepareTimeCut = 30013,

    // Immunities
    AllDebuffDisabler = 30100, StunDisabler = 30101, FreezeDisabler = 30102, PoisonDisabler = 30103, DeadlyPoisonDisabler = 30104,
    CurseDisabler = 30105, BurnDisabler = 30106, DebilityDisabler = 30108, LacerationDisabler = 30109, FatalDisabler = 30301,

    // Conditional attack and defence
    DisorderedUnitKiller = 30400, StunUnitKiller = 30401, LacerationUnitKiller = 30409, HalfPlusHpUnitKiller = 30501,
    AttackUpForFieldUnitCount = 30801, SpecialAttackUpForFieldUnitCount = 30809, PhysicsDefenseUpForFieldUnitCount = 30813,
    DefenseUpEach10PercentHpDecrease = 31002, AttackUpForUnitCountInShortRange = 31301, DefenseUpForUnitCountInShortRange = 31302,
    AttackUpForUnitCountInMiddleRange = 31401, DefenseUpForUnitCountInMiddleRange = 31402,
    AttackUpForUnitCountInLongRange = 31501, DefenseUpForUnitCountInLongRange = 31502,
    AttackUpForUnitCountInExtraLongRange = 31601, DefenseUpForUnitCountInExtraLongRange = 31602,

    // Applied once
    Recover = 35001, Unbind = 35002, PercentageHeal = 35003, ActiveSkillFirstCoolTimeShortening = 35004,
    PassiveSkill1FirstCoolTimeShortening = 35005, PassiveSkill2FirstCoolTimeShortening = 35006,
    ActiveSkillCoolTimeShortening = 35007, PassiveSkill1CoolTimeShortening = 35008, PassiveSkill2CoolTimeShortening = 35009,

    // Debuffs
    BuffDisabler = 40001, HealDisabler = 40002, RelocateCostIncrease = 40005, Fatal = 45001, KnockBack = 45002,

    // Ailments
    Stun = 50001, Freeze = 50002, Poison = 50003, DeadlyPoison = 50004, Curse = 50005, Burn = 50006, Debility = 50008,
    Laceration = 50009,

    // On attack
    EnchantStunAttack = 60001, EnchantPoisonAttack = 60003, EnchantBurnAttack = 60006, EnchantDebilityAttack = 60008,
    EnchantLacerationAttack = 60009, EnchantFatalAttack = 60201, EnchantKnockBackAttack = 60202,

    // On critical hit
    CriticalTargetingStun = 70001, CriticalTargetingBurn = 70006, CriticalTargetingKnockBack = 70102,

    // Damage
    GimmickPercentDamageNoVfx = 80000,

    // Bonuses of a placement point's attribute
    PlaceAttributeAttackUp = 1010001, PlaceAttributeHpUp = 1010008);

[[nodiscard]] bool IsStatusUpDown(EffectType type);
/// Whether the effect's value is a plain amount (blocks, targets, cost) instead of a rate.
[[nodiscard]] bool IsAdditionStatusUpDown(EffectType type);
[[nodiscard]] bool IsBuffDebuff(EffectType type);
/// Whether the buff or debuff acts once instead of lasting.
[[nodiscard]] bool IsDirectlyBuffDebuff(EffectType type);
[[nodiscard]] bool IsDisorder(EffectType type);
[[nodiscard]] bool IsEnchantAttack(EffectType type);
[[nodiscard]] bool IsCriticalTargetingEffect(EffectType type);
[[nodiscard]] bool IsDamageSkillEffect(EffectType type);
[[nodiscard]] bool IsPercentDamageSkillEffect(EffectType type);
[[nodiscard]] bool IsFixedDamageSkillEffect(EffectType type);

/// The tabs by which the player filters sub-skills.
enum class SubSkillEffectGroup { Attack, Support, Defense };

namespace TranslateEffectGroup {

/// Throws for a number that is no effect.
[[nodiscard]] SubSkillEffectGroup GetGroup(EffectType type);
/// The distinct groups, in the order of their first appearance.
[[nodiscard]] std::vector<SubSkillEffectGroup> GetGroups(std::span<const EffectType> types);

}  // namespace TranslateEffectGroup
}  // namespace Vorlan::Domain::Skill::Model

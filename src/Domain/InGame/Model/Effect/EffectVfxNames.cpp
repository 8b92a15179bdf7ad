/*
 * Maps each kind of effect to the asset names of its icon, its lasting phase and its activation.
 * Small helpers build an entry from a stem and sounds, and every table is filled on the first call
 * of its function and stays unchanged afterwards. Lookups by kind share one search that fails when
 * the table has no entry, so a new enumeration member also needs a line in its table. A lookup by
 * skill code first finds the family that recognises the code, then uses that family's table.
 */
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"

#include <string_view>

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model::ConstantEffectVfxs {
namespace {

constexpr std::string_view EffectPath = "Effect";
constexpr std::string_view SePath = "Se";
constexpr std::string_view UpSound = "SE120_1";
constexpr std::string_view DownSound = "SE120_2";
// Not an empty string, so `Vfx` still returns both names. With an empty sound, kinds such as
// `Avoid` and `Parry` would lose their visual name as well.
constexpr std::string_view Silence = "SE000_None";

// All asset names of a kind grow from one stem.
VfxNames Vfx(std::string_view stem, std::string_view phase, std::string_view sound) {
  // An empty sound drops the visual name too, so the pair is either complete or empty. The helpers
  // below leave out a phase by passing no sound for it.
  if (sound.empty()) return {};
  // For example, `stun`, `in_effect` and `SE062` give `Effect/stun_in_effect` and
  // `Se/Vorlan_SE062`.
  return {fmt::format("{}/{}_{}", EffectPath, stem, phase), fmt::format("{}/Vorlan_{}", SePath, sound)};
}

/// Has an icon and an activation; it also shows while it lasts when it has a sound for that.
EffectVfxNames Firing(std::string_view stem, std::string_view activationSound, std::string_view inEffectSound = {}) {
  // `poison` with only `SE063` gives the icon `poison_effect_icon`, empty lasting names, and the
  // activation pair `Effect/poison_activation` and `Se/Vorlan_SE063`. Mind the order: the
  // activation sound comes first in the parameters, but the lasting names come first in the
  // result.
  return {fmt::format("{}_effect_icon", stem), Vfx(stem, "in_effect", inEffectSound), Vfx(stem, "activation", activationSound)};
}

// The empty activation sound makes `Vfx` return no names for that phase, which leaves the icon and
// the lasting pair.
EffectVfxNames Lasting(std::string_view stem, std::string_view sound) { return Firing(stem, {}, sound); }

// Both sounds are empty here, so neither phase gets names.
EffectVfxNames IconOnly(std::string_view stem) { return Firing(stem, {}); }

// Bypasses `Firing`, which would fill in an icon name whatever the sounds are.
EffectVfxNames Instant(std::string_view stem, std::string_view sound) { return {{}, {}, Vfx(stem, "activation", sound)}; }

template <class Kind>
const EffectVfxNames& Find(const std::map<Kind, EffectVfxNames>& table, Kind type) {
  // `find` leaves the table as it is on a miss; `operator[]` would insert an entry and does not
  // compile on a const map.
  const auto entry = table.find(type);
  if (entry == table.end()) Fail("The effect kind {} has no presentation.", static_cast<int>(type));
  // The reference points into a table with static storage, so it stays valid after the call and is
  // the same object for every lookup of that kind.
  return entry->second;
}

}  // namespace

// Each table function has its own `using enum`, because names such as `None`, `Stun` and `Fatal`
// recur in several enumerations and would clash in a shared scope.
const std::map<StatusUpDownType, EffectVfxNames>& StatusUpDownDict() {
  using enum StatusUpDownType;
  // Initialised once, on the first call; a thread that arrives meanwhile waits until the table is
  // complete. Every kind but `None` has an icon and a lasting pair and no activation. Increases
  // share one sound and decreases the other, so only the stem tells the kinds apart.
  static const std::map<StatusUpDownType, EffectVfxNames> table = {
      {None, {}},
      {AttackUp, Lasting("attack_up", UpSound)},
      {DefenseUp, Lasting("defense_up", UpSound)},
      {SpeedUp, Lasting("speed_up", UpSound)},
      {CriticalRateUp, Lasting("critical_rate_up", UpSound)},
      {CriticalDamageRateUp, Lasting("critical_damage_rate_up", UpSound)},
      {AttackAreaUp, Lasting("attack_area_up", UpSound)},
      {AttackSpeedUp, Lasting("attack_speed_up", UpSound)},
      {HpUp, Lasting("hp_up", UpSound)},
      {SpecialAttackUp, Lasting("special_attack_up", UpSound)},
      {SpecialAttackDamageRangeUp, Lasting("special_attack_damage_range_up", UpSound)},
      {BlockCountUp, Lasting("block_count_up", UpSound)},
      {AttackTargetCountUp, Lasting("attack_target_count_up", UpSound)},
      {PhysicsDefenseUp, Lasting("physics_defense_up", UpSound)},
      {EnergyDefenseUp, Lasting("energy_defense_up", UpSound)},
      {AttackDown, Lasting("attack_down", DownSound)},
      {DefenseDown, Lasting("defense_down", DownSound)},
      {SpeedDown, Lasting("speed_down", DownSound)},
      {CriticalRateDown, Lasting("critical_rate_down", DownSound)},
      {CriticalDamageRateDown, Lasting("critical_damage_rate_down", DownSound)},
      {AttackAreaDown, Lasting("attack_area_down", DownSound)},
      {AttackSpeedDown, Lasting("attack_speed_down", DownSound)},
      {HpDown, Lasting("hp_down", DownSound)},
      {SpecialAttackDown, Lasting("special_attack_down", DownSound)},
      {SpecialAttackDamageRangeDown, Lasting("special_attack_damage_range_down", DownSound)},
      {BlockCountDown, Lasting("block_count_down", DownSound)},
      {AttackTargetCountDown, Lasting("attack_target_count_down", DownSound)},
      {PhysicsDefenseDown, Lasting("physics_defense_down", DownSound)},
      {EnergyDefenseDown, Lasting("energy_defense_down", DownSound)},
      {PlaceAttributeAttackUp, Lasting("place_attribute_attack_up", UpSound)},
      {PlaceAttributeHpUp, Lasting("place_attribute_hp_up", UpSound)},
  };
  return table;
}

// The helper chosen for a kind decides which phases it presents. `Guts` has an icon and an
// activation but nothing in between, while `HpAbsorption` passes two sounds and so fills all three
// parts. `PercentageHeal` and `KnockBack` have empty entries: looking them up succeeds and yields
// no names, whereas removing the lines would make the lookup fail. Stems need not follow the
// enumeration names, as `StunDisabler` with `stun_antibody` shows, so they cannot be derived from
// them.
const std::map<BuffDebuffType, EffectVfxNames>& BuffDebuffDict() {
  using enum BuffDebuffType;
  static const std::map<BuffDebuffType, EffectVfxNames> table = {
      {None, {}},
      {Berserk, Lasting("berserk", "SE061")},
      {Avoid, Lasting("avoid", Silence)},
      {Parry, Lasting("parry", Silence)},
      {Barrier, Lasting("barrier", "SE059")},
      {HealPeriodic, Lasting("heal_periodic", Silence)},
      {Invincible, Lasting("invincible", Silence)},
      {CounterAttack, Lasting("counter_attack", Silence)},
      {Guts, Firing("guts", "SE058")},
      {HpAbsorption, Firing("hp_absorption", Silence, Silence)},
      {DisorderResistance, Lasting("disorder_resistance", Silence)},
      {RelocateCostCut, IconOnly("relocate_cost_cut")},
      {RelocatePrepareTimeCut, IconOnly("relocate_prepare_time_cut")},
      {AllDebuffDisabler, Lasting("all_antibody", "SE122")},
      {StunDisabler, IconOnly("stun_antibody")},
      {FreezeDisabler, IconOnly("freeze_antibody")},
      {PoisonDisabler, IconOnly("poison_antibody")},
      {DeadlyPoisonDisabler, IconOnly("deadly_poison_antibody")},
      {CurseDisabler, IconOnly("curse_antibody")},
      {BurnDisabler, IconOnly("burn_antibody")},
      {DebilityDisabler, IconOnly("debility_antibody")},
      {LacerationDisabler, IconOnly("laceration_antibody")},
      {FatalDisabler, IconOnly("fatal_antibody")},
      {DisorderedUnitKiller, Lasting("disordered_unit_killer", UpSound)},
      {StunUnitKiller, Lasting("stun_unit_killer", UpSound)},
      {LacerationUnitKiller, Lasting("laceration_unit_killer", UpSound)},
      {HalfPlusHpUnitKiller, Lasting("half_plus_hp_unit_killer", UpSound)},
      {AttackUpForFieldUnitCount, Lasting("attack_up_for_field_unit_count", UpSound)},
      {SpecialAttackUpForFieldUnitCount, Lasting("special_attack_up_for_field_unit_count", UpSound)},
      {PhysicsDefenseUpForFieldUnitCount, Lasting("physics_defense_up_for_field_unit_count", UpSound)},
      {DefenseUpEach10PercentHpDecrease, Lasting("defense_up_each_10_percent_hp_decrease", UpSound)},
      {AttackUpForUnitCountInShortRange, Lasting("attack_up_for_unit_count_in_short_range", UpSound)},
      {DefenseUpForUnitCountInShortRange, Lasting("defense_up_for_unit_count_in_short_range", UpSound)},
      {AttackUpForUnitCountInMiddleRange, Lasting("attack_up_for_unit_count_in_middle_range", UpSound)},
      {DefenseUpForUnitCountInMiddleRange, Lasting("defense_up_for_unit_count_in_middle_range", UpSound)},
      {AttackUpForUnitCountInLongRange, Lasting("attack_up_for_unit_count_in_long_range", UpSound)},
      {DefenseUpForUnitCountInLongRange, Lasting("defense_up_for_unit_count_in_long_range", UpSound)},
      {AttackUpForUnitCountInExtraLongRange, Lasting("attack_up_for_unit_count_in_extra_long_range", UpSound)},
      {DefenseUpForUnitCountInExtraLongRange, Lasting("defense_up_for_unit_count_in_extra_long_range", UpSound)},
      {Recover, Instant("recover", "SE056")},
      {Unbind, Instant("unbind", "SE057")},
      {PercentageHeal, {}},
      {ActiveSkillFirstCoolTimeShortening, Instant("active_skill_first_cooltime_shortening", "SE121")},
      {PassiveSkill1FirstCoolTimeShortening, Instant("passive_skill_1_first_cooltime_shortening", "SE121")},
      {PassiveSkill2FirstCoolTimeShortening, Instant("passive_skill_2_first_cooltime_shortening", "SE121")},
      {ActiveSkillCoolTimeShortening, Instant("active_skill_cooltime_shortening", "SE121")},
      {PassiveSkill1CoolTimeShortening, Instant("passive_skill_1_cooltime_shortening", "SE121")},
      {PassiveSkill2CoolTimeShortening, Instant("passive_skill_2_cooltime_shortening", "SE121")},
      {BuffDisabler, Lasting("buff_disabler", "SE123")},
      {HealDisabler, Lasting("heal_disabler", "SE124")},
      {RelocateCostIncrease, IconOnly("relocate_cost_increase")},
      {Fatal, Instant("fatal", "SE071")},
      {KnockBack, {}},
  };
  return table;
}

// `Fatal` is the one kind here with activation names. Its first sound belongs to the activation
// and its second to the lasting phase. `AttemptFatal` in the on-hit effects reads that activation
// pair and queues it with each attempt, so it must stay filled for the blow to be presented.
const std::map<EnchantAttackType, EffectVfxNames>& EnchantAttackEffectDict() {
  using enum EnchantAttackType;
  static const std::map<EnchantAttackType, EffectVfxNames> table = {
      {None, {}},
      {Stun, Lasting("enchant_stun_attack", UpSound)},
      {Poison, Lasting("enchant_poison_attack", UpSound)},
      {Burn, Lasting("enchant_burn_attack", UpSound)},
      {Debility, Lasting("enchant_debility_attack", UpSound)},
      {Laceration, Lasting("enchant_laceration_attack", UpSound)},
      {Fatal, Firing("enchant_fatal_attack", "SE071", UpSound)},
      {KnockBack, Lasting("enchant_knockback_attack", UpSound)},
  };
  return table;
}

// These stems carry their own prefix, which keeps `critical_targeting_stun` apart from the ailment
// `stun` and from `enchant_stun_attack`.
const std::map<CriticalTargetingType, EffectVfxNames>& CriticalTargetingEffectDict() {
  using enum CriticalTargetingType;
  static const std::map<CriticalTargetingType, EffectVfxNames> table = {
      {None, {}},
      {Stun, Lasting("critical_targeting_stun", UpSound)},
      {Burn, Lasting("critical_targeting_burn", UpSound)},
      {KnockBack, Lasting("critical_targeting_knockback", UpSound)},
  };
  return table;
}

// `Stun`, `Freeze` and `Debility` present themselves for as long as they last. The others show
// only their icon meanwhile and play their names on each activation. `Poison` and `DeadlyPoison`
// share a sound but not a visual.
const std::map<DisorderType, EffectVfxNames>& DisorderDict() {
  using enum DisorderType;
  static const std::map<DisorderType, EffectVfxNames> table = {
      {None, {}},
      {Stun, Lasting("stun", "SE062")},
      {Freeze, Lasting("freeze", "SE070")},
      {Poison, Firing("poison", "SE063")},
      {DeadlyPoison, Firing("deadly_poison", "SE063")},
      {Curse, Firing("curse", "SE065")},
      {Burn, Firing("burn", "SE068")},
      {Debility, Lasting("debility", "SE125")},
      {Laceration, Firing("laceration", "SE066")},
  };
  return table;
}

// Both entries are empty, yet they are needed: without its line, `GimmickPercentDamageNoVfx` would
// fail in `Find` instead of giving no names.
const std::map<DamageSkillEffectType, EffectVfxNames>& DamageSkillEffectDict() {
  using enum DamageSkillEffectType;
  static const std::map<DamageSkillEffectType, EffectVfxNames> table = {
      {None, {}},
      {GimmickPercentDamageNoVfx, {}},
  };
  return table;
}

// The overloads differ only in the table they hand to `Find`. The first use of a kind from a
// family therefore also builds that family's table.
const EffectVfxNames& GetEffectVfxNames(StatusUpDownType type) { return Find(StatusUpDownDict(), type); }
const EffectVfxNames& GetEffectVfxNames(BuffDebuffType type) { return Find(BuffDebuffDict(), type); }
const EffectVfxNames& GetEffectVfxNames(EnchantAttackType type) { return Find(EnchantAttackEffectDict(), type); }
const EffectVfxNames& GetEffectVfxNames(CriticalTargetingType type) { return Find(CriticalTargetingEffectDict(), type); }
const EffectVfxNames& GetEffectVfxNames(DisorderType type) { return Find(DisorderDict(), type); }
const EffectVfxNames& GetEffectVfxNames(DamageSkillEffectType type) { return Find(DamageSkillEffectDict(), type); }

// Tries the families in a fixed order, and the first one that recognises the code settles the
// result; the later ones are not asked. Each parsed value has its family's own enumeration type,
// so the inner call picks the matching overload above and does not come back here. A recognised
// kind that its table lacks still fails, rather than moving on to the next family.
const EffectVfxNames& GetEffectVfxNames(Skill::Model::EffectType code) {
  if (const auto type = TryParseToStatusUpDownType(code)) return GetEffectVfxNames(*type);
  if (const auto type = TryParseToBuffDebuffType(code)) return GetEffectVfxNames(*type);
  if (const auto type = TryParseToEnchantAttackType(code)) return GetEffectVfxNames(*type);
  if (const auto type = TryParseToCriticalTargetingType(code)) return GetEffectVfxNames(*type);
  if (const auto type = TryParseToDisorderType(code)) return GetEffectVfxNames(*type);
  // A code that no family recognises becomes `None`, whose entry is empty, so this path returns a
  // valid reference to empty names and does not fail.
  return GetEffectVfxNames(TryParseToDamageSkillEffectType(code).value_or(DamageSkillEffectType::None));
}

}  // namespace Vorlan::Domain::InGame::Model::ConstantEffectVfxs

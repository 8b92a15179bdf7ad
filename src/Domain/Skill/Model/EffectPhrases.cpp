/*
 * Puts enum values and numbers into the Japanese phrases of a skill description; the only shared
 * state is a set of constant tables. Effects take the longest path: the list form of
 * `GetEffectType` words each duration with `GetEndConditionType`, hands it to the single form as
 * `endText`, and sets one particle from `GetPreStringForEffectType` in front of the joined result.
 * The single form words some effects itself and sends the rest to `StatusText` or
 * `NamedEffectText`. An effect outside the cases, the stats and the name tables gets an empty
 * text.
 */
#include "Domain/Skill/Model/EffectPhrases.h"

#include <array>
#include <map>
#include <vector>

#include "Core/Format.h"
#include "Core/Text.h"

namespace Vorlan::Domain::Skill::Model::EffectPhrases {
namespace {

using enum EffectType;

/// The code of a status effect ends in the number of its stat, counted from 1.
constexpr std::array StatNames = {"攻撃力",       "防御力",         "スピード",   "会心率",
                                  "会心倍率",     "攻撃範囲",       "攻撃速度",   "最大HP",
                                  "必殺技攻撃力", "必殺技攻撃範囲", "ブロック数", "通常攻撃の同時攻撃数",
                                  "物理防御力",   "特殊防御力"};

/// Lasting effects that have a strength.
const std::map<EffectType, const char*> RatedBuffNames = {
    {Avoid, "回避"},
    {Parry, "受け流し"},
    {CounterAttack, "反撃"},
    {DisorderResistance, "状態異常耐性"},
    {DisorderedUnitKiller, "状態異常の敵に対して攻撃力アップ"},
    {StunUnitKiller, "スタン状態の敵に対して攻撃力アップ"},
    {LacerationUnitKiller, "裂傷状態の敵に対して攻撃力アップ"},
    {HalfPlusHpUnitKiller, "HPが50%以上の敵に対して攻撃力アップ"},
    {AttackUpForFieldUnitCount, "場に出てる味方が多いほど攻撃力アップ"},
    {SpecialAttackUpForFieldUnitCount, "場に出てる味方が多いほど必殺技攻撃力アップ"},
    {PhysicsDefenseUpForFieldUnitCount, "場に出てる味方が多いほど物理防御力アップ"},
    {DefenseUpEach10PercentHpDecrease, "HPが10%減少する毎に防御力アップ"},
    {AttackUpForUnitCountInShortRange, "周りに味方が多いほど攻撃力アップ(範囲:400)"},
    {DefenseUpForUnitCountInShortRange, "周りに味方が多いほど防御力アップ(範囲:400)"},
    {AttackUpForUnitCountInMiddleRange, "周りに味方が多いほど攻撃力アップ(範囲:600)"},
    {DefenseUpForUnitCountInMiddleRange, "周りに味方が多いほど防御力アップ(範囲:600)"},
    {AttackUpForUnitCountInLongRange, "周りに味方が多いほど攻撃力アップ(範囲:800)"},
    {DefenseUpForUnitCountInLongRange, "周りに味方が多いほど防御力アップ(範囲:800)"},
    {AttackUpForUnitCountInExtraLongRange, "周りに味方が多いほど攻撃力アップ(範囲:1000)"},
    {DefenseUpForUnitCountInExtraLongRange, "周りに味方が多いほど防御力アップ(範囲:1000)"},
};

/// Lasting effects that never show their value.
const std::map<EffectType, const char*> PlainBuffNames = {
    {Berserk, "逆境"},
    {Barrier, "バリア"},
    {HealPeriodic, "治癒"},
    {Invincible, "無敵"},
    {Guts, "根性"},
    {HpAbsorption, "吸収"},
    {RelocatePrepareTimeCut, "移動待機時間全カット"},
    {AllDebuffDisabler, "抗体"},
    {StunDisabler, "抗体（スタン）"},
    {FreezeDisabler, "抗体（凍結）"},
    {PoisonDisabler, "抗体（毒）"},
    {DeadlyPoisonDisabler, "抗体（猛毒）"},
    {CurseDisabler, "抗体（呪い）"},
    {BurnDisabler, "抗体（火傷）"},
    {DebilityDisabler, "抗体（衰弱）"},
    {LacerationDisabler, "抗体（裂傷）"},
    {FatalDisabler, "抗体（致命）"},
    {BuffDisabler, "バフ無効"},
    {HealDisabler, "回復無効"},
};

// These act once, so their sentence in `NamedEffectText` takes no end text.
const std::map<EffectType, const char*> CoolTimeNames = {
    {ActiveSkillFirstCoolTimeShortening, "アクティブスキルの初回クールタイム"},
    {PassiveSkill1FirstCoolTimeShortening, "パッシブスキル1の初回クールタイム"},
    {PassiveSkill2FirstCoolTimeShortening, "パッシブスキル2の初回クールタイム"},
    {ActiveSkillCoolTimeShortening, "アクティブスキルのクールタイム"},
    {PassiveSkill1CoolTimeShortening, "パッシブスキル1のクールタイム"},
    {PassiveSkill2CoolTimeShortening, "パッシブスキル2のクールタイム"},
};

// Read by `GetAilmentName` as well as by the effect sentences, so a changed name shows in both.
const std::map<EffectType, const char*> AilmentNames = {
    {Stun, "スタン"}, {Freeze, "凍結"}, {Poison, "毒"},     {DeadlyPoison, "猛毒"},
    {Curse, "呪い"},  {Burn, "火傷"},   {Debility, "衰弱"}, {Laceration, "裂傷"},
};

/// What an on-attack or on-critical effect does to whoever is hit.
const std::map<EffectType, EffectType> EffectsOnHit = {
    {EnchantStunAttack, Stun},
    {EnchantPoisonAttack, Poison},
    {EnchantBurnAttack, Burn},
    {EnchantDebilityAttack, Debility},
    {EnchantLacerationAttack, Laceration},
    {EnchantFatalAttack, Fatal},
    {EnchantKnockBackAttack, KnockBack},
    {CriticalTargetingStun, Stun},
    {CriticalTargetingBurn, Burn},
    {CriticalTargetingKnockBack, KnockBack},
};

// Divides as float to keep fractions: 1500 gives 1.5, not 1.
float SecondsOf(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

// 1250 gives 12.5.
float PercentOf(int perTenThousand) { return static_cast<float>(perTenThousand) / 100; }

// Ups and downs share `StatNames`, so each block is counted from its own first number:
// `AttackSpeedDown` is 20007 - 20001 = 6, which is "攻撃速度". Only the ups and downs proper may come
// here. The `PlaceAttribute` bonuses also pass `IsStatusUpDown`, but their index would lie far
// outside the table and `at` would throw; `GetEffectType` answers them first.
std::string StatusText(EffectType type, PartRate value, const std::string& endText) {
  const bool isUp = type < AttackDown;
  const char* name = StatNames.at(ToNumber(type) - ToNumber(isUp ? AttackUp : AttackDown));
  // Amounts are shown with a sign, such as "ブロック数を+1"; rates as a percentage, so that 2000 of
  // master data reads "攻撃力を20%アップ".
  if (IsAdditionStatusUpDown(type)) return Format("{0}を{1}{2}{3}", name, isUp ? "+" : "-", value.Normalized(), endText);
  return Format("{0}を{1}%{2}{3}", name, value.Hundred(), isUp ? "アップ" : "ダウン", endText);
}

/// The effects that belong to a family with one sentence and a table of names.
std::string NamedEffectText(EffectType type, PartRate value, const std::string& endText) {
  if (RatedBuffNames.contains(type)) {
    // A strength of 0 is left out, brackets included, instead of being shown as "(0%)".
    const std::string strength = value.Hundred() == 0 ? "" : Format("({0}%)", value.Hundred());
    return RatedBuffNames.at(type) + strength + "を付与" + endText;
  }
  if (PlainBuffNames.contains(type)) return Format("{0}を付与{1}", PlainBuffNames.at(type), endText);
  if (CoolTimeNames.contains(type)) {
    // The value holds milliseconds here, not a rate. Taking it back as parts per ten thousand
    // restores the number of master data: 5000 becomes "5秒". With 0 the time is dropped and only
    // "短縮" remains.
    const std::string time = value.TenThousand() == 0 ? "" : Format("{0}秒", SecondsOf(value.TenThousand()));
    return Format("{0}を{1}短縮", CoolTimeNames.at(type), time);
  }
  // The value is a build-up amount, so the number of master data is shown as it is, without a
  // percent sign.
  if (AilmentNames.contains(type)) return Format("{0}蓄積値{1}を付与", AilmentNames.at(type), value.TenThousand());
  if (EffectsOnHit.contains(type)) {
    // The quoted part is the text of the effect on the target, made by calling `GetEffectType`
    // again: `EnchantStunAttack` with 300 gives "「通常攻撃時にスタン蓄積値300を付与」の効果を付与". No value of
    // `EffectsOnHit` is also one of its keys, so the call nests only once. The end text stays
    // outside the quotes because it limits the enchantment, not what the hit causes.
    const char* opening = IsEnchantAttack(type) ? "「通常攻撃時に" : "「会心時に";
    return Format("{0}{1}」の効果を付与{2}", opening, GetEffectType(EffectsOnHit.at(type), value, ""), endText);
  }
  return "";
}

}  // namespace

// The range phrases end in "の" so that a side can follow. The block phrases already name the
// enemy, which is why `GetTarget` adds no side to them.
std::string GetTargetType(TargetType type) {
  switch (type) {
    case TargetType::Self:
      return "自身";
    case TargetType::Block:
      return "ブロック中の敵";
    case TargetType::BlockRandom:
      return "ブロック中のランダムな敵";
    case TargetType::InRangeWithoutSelf:
      return "自身を除く範囲内の";
    case TargetType::InRange:
      return "範囲内の";
    case TargetType::InRangeRandomWithoutSelf:
      return "自身を除く範囲内のランダムな";
    case TargetType::InRangeRandom:
      return "範囲内のランダムな";
    case TargetType::InRangeWithoutSelfAndAttackRange0:
      return "攻撃範囲0のユニットと自身を除く範囲内の";
    case TargetType::InRangeWithoutAttackRange0:
      return "攻撃範囲0のユニットを除く範囲内の";
    default:
      return "";
  }
}

std::string GetTargetSide(TargetSide side) {
  switch (side) {
    case TargetSide::All:
      return "敵・味方";
    case TargetSide::Companion:
      return "味方";
    case TargetSide::Opponent:
      return "敵";
  }
  // Reached only by a number that is none of the enumerators.
  return "";
}

std::string GetTargetValue(int count) { return count < 1 ? "全体" : Format("{0}体", count); }

// Joins type, side and count: `InRange`, `Companion` and 2 give "範囲内の味方2体", and a count of 0 gives
// "範囲内の味方全体". Self needs neither side nor count, and `AllByGimmick` gets a side but no count.
std::string GetTarget(TargetType type, TargetSide side, int count) {
  std::string text = GetTargetType(type);
  if (type == TargetType::Self) return text;
  if (!IsBlock(type)) text += GetTargetSide(side);
  if (type != TargetType::AllByGimmick) text += GetTargetValue(count);
  return text;
}

// A range of 0 stands for the whole field, not for no reach.
std::string GetRange(TargetType type, Pixel range) {
  if (type == TargetType::Self) return "";
  return range.Value() == 0 ? "範囲: 全体" : Format("範囲: {0}", range.Value());
}

// Times of 0 get no line. With both at 0 nothing is collected, and callers count on an empty
// result to leave out the line break.
std::string GetCoolTime(TimeUnit firstCoolTime, TimeUnit coolTime) {
  std::vector<std::string> lines;
  if (firstCoolTime.Seconds() > 0) lines.push_back(Format("初回クールタイム: {0}秒", firstCoolTime.Seconds()));
  if (coolTime.Seconds() > 0) lines.push_back(Format("クールタイム: {0}秒", coolTime.Seconds()));
  return Text::Join(lines, "\n");
}

// The unit of `value` depends on the type: HP limits are parts per ten thousand (5000 is 50%),
// times are milliseconds, and counts are taken as they are. `GimmickCoolTime` ends in the default
// because its wording needs two times, which the gimmick's own text supplies.
std::string GetConditionType(ConditionType type, int value) {
  switch (type) {
    case ConditionType::CoolTime:
      return "クールタイム毎に";
    case ConditionType::UnderHp:
      return Format("HPが{0}%以下になった時に", PercentOf(value));
    case ConditionType::KillCount:
      return Format("{0}体倒す毎に", value);
    case ConditionType::SpecialSkillCount:
      return Format("必殺技を{0}回発動する毎に", value);
    case ConditionType::CriticalCount:
      return Format("会心が{0}回発生する毎に", value);
    case ConditionType::BlockCount:
      return Format("ブロックを{0}回する毎に", value);
    case ConditionType::Exists:
      // 0 means that the effect has no time limit, so no seconds are named.
      return value == 0 ? "【持続効果】" : Format("【持続効果】{0}秒間", SecondsOf(value));
    case ConditionType::WhileOverHp:
      return Format("【持続効果】HPが{0}%以上の間", PercentOf(value));
    case ConditionType::WhileUnderHp:
      return Format("【持続効果】HPが{0}%以下の間", PercentOf(value));
    case ConditionType::WhileBlocking:
      return "【持続効果】ブロック中の間";
    case ConditionType::OnAttack:
      return "攻撃時に";
    case ConditionType::NotDamageTime:
      return Format("ノーダメージ状態{0}秒間毎に", SecondsOf(value));
    case ConditionType::AllyWithinRange:
      return Format("範囲内に味方が{0}体いる時に", value);
    case ConditionType::EnemyWithinRange:
      return Format("範囲内に敵が{0}体いる時に", value);
    default:
      return "";
  }
}

std::string GetEndConditionType(EndConditionType endType, int endValue, ConditionType condition) {
  if (IsDuringState(condition)) return "";
  switch (endType) {
    case EndConditionType::Time:
      return Format("({0}秒)", SecondsOf(endValue));
    case EndConditionType::NormalAttackCount:
      return Format("(通常攻撃{0}回)", endValue);
    default:
      return "";
  }
}

std::string GetStatName(EffectType type) {
  // Both ends of each block are checked because, unlike `StatusText`, this may be called with any
  // effect. The check keeps the index between 0 and 13.
  const bool isUp = type >= AttackUp && type <= EnergyDefenseUp;
  if (!isUp && !(type >= AttackDown && type <= EnergyDefenseDown)) return "";
  return StatNames.at(ToNumber(type) - ToNumber(isUp ? AttackUp : AttackDown));
}

std::string GetAilmentName(EffectType type) {
  const auto found = AilmentNames.find(type);
  return found == AilmentNames.end() ? "" : found->second;
}

std::string GetPreStringForEffectType(EffectType type) {
  // These two must come before the test below: `IsDirectlyBuffDebuff` holds for both and would
  // give them "の".
  if (type == Fatal) return "に";
  if (type == KnockBack) return "を";
  // "の" fits texts that open with something the target owns, as in "味方の攻撃力を…"; "に" fits what is
  // put on the target, as in "敵に毒蓄積値…".
  const bool changesWhatTargetHas =
      IsStatusUpDown(type) || IsAdditionStatusUpDown(type) || IsDirectlyBuffDebuff(type) || IsDamageSkillEffect(type);
  return changesWhatTargetHas ? "の" : "に";
}

std::string GetEffectType(EffectType type, PartRate value, const std::string& endText) {
  switch (type) {
    // The relocation costs are plain amounts but not status ups or downs, so `StatusText` never
    // sees them and the sign is written here.
    case RelocateCostCut:
      return Format("移動コストを-{0}{1}", value.Normalized(), endText);
    case RelocateCostIncrease:
      return Format("移動コストを+{0}{1}", value.Normalized(), endText);
    case Recover:
      return "状態異常を解除";
    case Unbind:
      return "デバフを解除";
    case PercentageHeal:
      return Format("HPを{0}%回復", value.Hundred());
    case Fatal:
      return Format("{0}%の確率で致命傷を与える", value.Hundred());
    case KnockBack:
      return Format("{0}%の確率でノックバックさせる", value.Hundred());
    case GimmickPercentDamageNoVfx:
      return Format("最大HPの{0}%のダメージ", value.Hundred());
    case PlaceAttributeAttackUp:
    case PlaceAttributeHpUp:
      // Must stay ahead of the default, where `IsStatusUpDown` would send these to `StatusText`.
      return "";
    default:
      return IsStatusUpDown(type) ? StatusText(type, value, endText) : NamedEffectText(type, value, endText);
  }
}

std::string GetEffectType(std::span<const SkillEffect> effects, ConditionType condition) {
  // Also guards `front` below, which must not be called on an empty span.
  if (effects.empty()) return "";
  std::vector<std::string> texts;
  for (const SkillEffect& effect : effects) {
    texts.push_back(
        GetEffectType(effect.EffectType, effect.Value, GetEndConditionType(effect.EndType, effect.EndValue, condition)));
  }
  // One particle serves the whole list, so the order of the effects matters: the first decides it.
  // `AttackUp` 2000 and `DefenseUp` 1000, both for 5000 ms, give "の攻撃力を20%アップ(5秒)、防御力を10%アップ(5秒)".
  return GetPreStringForEffectType(effects.front().EffectType) + Text::Join(texts, "、");
}

}  // namespace Vorlan::Domain::Skill::Model::EffectPhrases

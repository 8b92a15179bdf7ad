/*
 * Assembles whole descriptions by joining the phrases of `EffectPhrases` in sentence order:
 * condition, target, attack or effects, then extra lines for range, cool time and count limit.
 * Each record's `GetText` reads only its own fields, so these must be filled in before the call.
 * The joints are fixed by position: a target carries no particle, and the text after it must open
 * with one.
 */
#include "Domain/Skill/Model/EffectText.h"

#include "Core/Format.h"
#include "Core/Text.h"

namespace Vorlan::Domain::Skill::Model {
namespace {

using namespace EffectPhrases;

// Brings its own line break, so an empty phrase leaves no blank line behind.
std::string Line(const std::string& text) { return text.empty() ? "" : "\n" + text; }

// Uses the list form to get the particle too. An additional effect is passed as its `SkillEffect`
// base, which works for a span of one; a span over several would step by the wrong size.
std::string SingleEffectText(const SkillEffect& effect) { return GetEffectType({&effect, 1}, ConditionType::None); }

// Values that change nothing, a damage rate of 10000 and an ignore rate of 0, are not mentioned.
// 15000, 3000 and 2 hits give "に攻撃力1.5倍、防御力30%無視の2連続攻撃を行う". With effects it ends in "敵", to which
// the caller joins the effect text and its particle.
std::string AttackText(const ActiveSkillEffectText& skill) {
  const auto damage = PartRate::CreateTenThousand(static_cast<float>(skill.DamageRate));
  const auto ignored = PartRate::CreateTenThousand(static_cast<float>(skill.DefenseIgnoreRate));
  std::vector<std::string> traits;
  if (damage != PartRate::One) traits.push_back(Format("攻撃力{0}倍", damage.Normalized()));
  if (ignored != PartRate::Zero) traits.push_back(Format("防御力{0}%無視", ignored.Hundred()));

  std::string text = "に" + Text::Join(traits, "、");
  if (!traits.empty()) text += "の";
  if (skill.AttackContinuousCount >= 2) text += Format("{0}連続", skill.AttackContinuousCount);
  return text + (skill.Effects.empty() ? "攻撃を行う" : "攻撃を行い、攻撃を与えた敵");
}

std::string AutoSkillText(const AutoSkillValues& skill) {
  return GetConditionType(skill.ConditionType, skill.ConditionValue) +
         GetTarget(skill.TargetType, skill.TargetSide, skill.TargetValue) + GetEffectType(skill.Effects, skill.ConditionType) +
         Line(GetRange(skill.TargetType, skill.Range));
}

// A template because the active skill record and `AutoSkillValues` share these two field names but
// no base type.
std::string CoolTimeLines(const auto& skill) { return Line(GetCoolTime(skill.FirstCoolTime, skill.CoolTime)); }

std::string CountLimitLine(const AutoSkillValues& skill) {
  return skill.CountLimit == 0 ? "" : Format("\n発動可能回数: {0}回", skill.CountLimit);
}

// `GetConditionType` is empty for this condition, so the two never both speak. A delay of 10 and a
// cool time of 5 give "10秒経過後、5秒毎に".
std::string GimmickCoolTimeText(const GimmickEffectText& gimmick) {
  if (gimmick.ConditionType != ConditionType::GimmickCoolTime) return "";
  const float delay = gimmick.FirstCoolTime.Seconds();
  return (delay > 0 ? Format("{0}秒経過後、", delay) : "") + Format("{0}秒毎に", gimmick.CoolTime.Seconds());
}

}  // namespace

std::string ActiveSkillEffectText::GetText() const {
  return GetTarget(TargetType, TargetSide, TargetValue) + AttackText(*this) + GetEffectType(Effects, ConditionType::None) +
         Line(GetRange(TargetType, Range));
}

std::string ActiveSkillEffectText::GetTextWithCoolTime() const { return GetText() + CoolTimeLines(*this); }

std::string PassiveSkillEffectText::GetText() const { return AutoSkillText(Values) + CountLimitLine(Values); }

std::string PassiveSkillEffectText::GetTextWithCoolTime() const { return GetText() + CoolTimeLines(Values); }

// The cool times come before the count limit here, but after it in the passive skill's long text.
std::string ClassSkillEffectText::GetText() const {
  return AutoSkillText(Values) + CoolTimeLines(Values) + CountLimitLine(Values);
}

std::string GimmickEffectText::GetText() const {
  return GimmickCoolTimeText(*this) + GetConditionType(ConditionType, ConditionValue) +
         GetTarget(TargetType, ToTargetSide(TargetSide), TargetValue) + GetEffectType(Effects, ConditionType);
}

std::string SpecialSkillEffectText::GetText() const {
  std::string text = "範囲全てのエネミーに";
  text += Effects.empty() ? "攻撃を行う" : "攻撃を行い、攻撃を与えたエネミー";
  text += GetEffectType(Effects, ConditionType::None);
  text += Format("\n発動可能範囲: {0}　効果範囲: {1}", SelectRange.Value(), AttackRange.Value());
  // The zero suppresses the line for the first cool time.
  text += Line(GetCoolTime(TimeUnit::Zero, CoolTime));

  if (!AdditionalEffects.empty()) text += "\n\n【追加効果】";
  for (const SpecialSkillAdditionalEffect& effect : AdditionalEffects) {
    // Block phrases do not mention a range, so it is added here. The count of 0 below makes every
    // target but the user "全体".
    text += IsBlock(effect.TargetType) ? "\n範囲内の" : "\n";
    text += GetTarget(effect.TargetType, effect.TargetSide, 0) + SingleEffectText(effect);
  }
  return text;
}

// Starts from the number of master data: `AttackUp` with 1000 gives "自身の攻撃力を10%アップ", without a
// duration.
std::string UnisonEffectText::GetText() const {
  return GetTargetType(TargetType::Self) +
         SingleEffectText(SkillEffect::Create(EffectType, EffectValue, EndConditionType::None, 0));
}

std::string UnisonEffectText::GetConditionText() const {
  return Format("同じユニゾンを持つユニットを{0}体以上編成", ConditionValue);
}

}  // namespace Vorlan::Domain::Skill::Model

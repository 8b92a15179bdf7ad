/*
 * Turns a unit's row of skill ids into finished skills, with text composed from the effect rows.
 * `TranslateSkill` finds the ids and passes each with its level to the builder for its kind, which
 * reads the level row, collects the effects of the group named there and has an effect text format
 * them. The result is all or nothing: one skill that cannot be built leaves the unit without any.
 */
#include "Data/Translation/Unit/SkillSet.h"

#include "Data/Translation/Rows.h"
#include "Data/Translation/SkillValues.h"

namespace Vorlan::Data::Translation {
namespace {

using namespace Domain::Skill::Model;
using UnitModel::MasterTime;
using UnitModel::Skill;
using UnitModel::SkillType;

Skill CreateSkill(std::string_view name, std::string detail, int level, int firstCoolTime, int coolTime, SkillType type) {
  return {std::string(name), std::move(detail), level, MasterTime(firstCoolTime), MasterTime(coolTime), type};
}

Pixel Pixels(int length) { return Pixel(static_cast<float>(length)); }

}  // namespace

// Stops at the first skill that fails, so the log names that one and not those after it. The four
// levels are independent of each other.
std::optional<UnitModel::Skills> SkillSet::TranslateSkill(std::int64_t unitId, int specialLevel, int activeLevel,
                                                          int passiveLevel1, int passiveLevel2) const {
  const auto ids =
      OrWarn(from_.unitSkills.GetData(unitId), "指定のマスターユニットスキルクラスが存在しません ユニットID:{}", unitId);
  if (!ids) return std::nullopt;
  const auto special = Special(ids->SpecialSkillId, specialLevel);
  if (!special) return std::nullopt;
  const auto active = Active(ids->ActiveSkillId, activeLevel);
  if (!active) return std::nullopt;
  const auto passive1 = Passive(ids->PassiveSkillId1, passiveLevel1, SkillType::Passive1);
  if (!passive1) return std::nullopt;
  const auto passive2 = Passive(ids->PassiveSkillId2, passiveLevel2, SkillType::Passive2);
  if (!passive2) return std::nullopt;
  return UnitModel::Skills{*special, *active, {*passive1, *passive2}};
}

std::optional<Skill> SkillSet::Special(int skillId, int level) const {
  const auto row = OrWarn(from_.specials.GetData(skillId, level),
                          "指定のマスタースペシャルスキルクラスが存在しません スキルID:{}, スキルレベル:{}", skillId, level);
  if (!row) return std::nullopt;

  SpecialSkillEffectText text{.CoolTime = MasterTime(row->CoolTime),
                              .Effects = TranslateEffects(from_.specialEffects.GetDataList(row->SpecialSkillEffectGroupId)),
                              .SelectRange = Pixels(row->SelectRange),
                              .AttackRange = Pixels(row->AttackRange)};
  // These effects carry a target side and type of their own, so they go into a separate list. An
  // empty group adds nothing and does not fail the skill.
  for (const auto& effect : from_.specialAdditionalEffects.GetDataList(row->SpecialSkillAdditionalEffectGroupId)) {
    text.AdditionalEffects.push_back({TranslateEffect(*effect), TargetSide{effect->TargetSide}, TargetType{effect->TargetType}});
  }
  // The special gets 0 as its first cool time, where the other kinds take it from their row.
  return CreateSkill(row->Name, text.GetText(), row->Level, 0, row->CoolTime, SkillType::Special);
}

std::optional<Skill> SkillSet::Active(int skillId, int level) const {
  const auto row = OrWarn(from_.actives.GetData(skillId, level),
                          "指定のマスターアクティブスキルクラスが存在しません スキルID:{}, スキルレベル:{}", skillId, level);
  if (!row) return std::nullopt;

  // Group 0 means that the skill has no effect group. The lookup is skipped and the text is made
  // from the row and an empty list.
  const int groupId = row->ActiveSkillEffectGroupId;
  const auto text = TranslateActiveSkill(
      *row, groupId != 0 ? TranslateEffects(from_.activeEffects.GetDataList(groupId)) : std::vector<SkillEffect>());
  return CreateSkill(Master::ActiveSkills::ActiveSkillName, text.GetText(), row->Level, row->FirstCoolTime, row->CoolTime,
                     SkillType::Active);
}

// Both passives come from the same tables; `type` decides the name and the mark on the result.
std::optional<Skill> SkillSet::Passive(int skillId, int level, SkillType type) const {
  const auto row = OrWarn(from_.passives.GetData(skillId, level),
                          "指定のマスターパッシブスキルクラスが存在しません スキルID:{}, スキルレベル:{}", skillId, level);
  if (!row) return std::nullopt;
  const auto effects = TranslateEffects(from_.passiveEffects.GetDataList(row->PassiveSkillEffectGroupId));
  // A passive must have at least one effect, unlike an active skill. Without one, `TranslateSkill`
  // gives none for the whole unit.
  if (effects.empty()) {
    Log::Warning("指定のマスターパッシブスキルエフェクトグループクラスが存在しません グループID:{}",
                 row->PassiveSkillEffectGroupId);
    return std::nullopt;
  }

  // Whatever is not `Passive1` gets the second name, which holds because `TranslateSkill` passes
  // just the two passive types.
  const auto name =
      type == SkillType::Passive1 ? Master::PassiveSkills::PassiveSkillName1 : Master::PassiveSkills::PassiveSkillName2;
  const PassiveSkillEffectText text{TranslateAutoSkill(*row, effects)};
  return CreateSkill(name, text.GetText(), row->Level, row->FirstCoolTime, row->CoolTime, type);
}

}  // namespace Vorlan::Data::Translation

/*
 * Turns the master rows of a class into its additional attacks and into the text that describes it
 * at one level. The row for the class and level leads to both: its skill group gives the skill
 * texts, and its additional attack group goes through AdditionalAttack. Nothing is cached, so each
 * call reads the tables again. An unknown attack type still yields an entry, whereas a missing
 * class, level or skill leaves no text at all.
 */
#include "Data/Translation/Unit/UnitClassCharacteristics.h"

#include "Core/Text.h"
#include "Data/Translation/Rows.h"
#include "Data/Translation/SkillValues.h"
#include "Domain/Unit/Model/ClassText.h"

namespace Vorlan::Data::Translation {
namespace {

using UnitModel::AdditionalAttackType;
using UnitModel::PartRate;

// The switch has no default, so a type value outside the listed ones reaches the error after it
// and counts as zero.
PartRate ValueOf(const Master::UnitClassAdditionalAttackRow& row) {
  switch (AdditionalAttackType{row.AdditionalAttackType}) {
    case AdditionalAttackType::AttackTargetCount:
    case AdditionalAttackType::AttackContinuousCount:
      // Target and hit counts do not go through MasterRate as the three rate types below do, so a
      // new type has to join the group whose unit its value uses.
      return PartRate::CreateNormalize(static_cast<float>(row.AdditionalAttackValue));
    case AdditionalAttackType::AttackUp:
    case AdditionalAttackType::CriticalRateUp:
    case AdditionalAttackType::IgnoreDefense:
      return UnitModel::MasterRate(row.AdditionalAttackValue);
  }
  Log::Error("対応していないTypeです AdditionalAttackGroupId:{}", row.AdditionalAttackGroupId);
  return PartRate::Zero;
}

}  // namespace

// An unknown group gives an empty dictionary rather than a failure.
UnitModel::AdditionalAttacks AdditionalAttack::TranslateAdditionalAttacks(int groupId) const {
  UnitModel::AdditionalAttacks attacks;
  for (const auto& row : groups_.Where(&Master::UnitClassAdditionalAttackRow::AdditionalAttackGroupId, groupId)) {
    const AdditionalAttackType type{row->AdditionalAttackType};
    // The dictionary holds one attack per type: try_emplace keeps the first row of a type and
    // ignores later ones. ValueOf still runs for an ignored row, so its error can be logged even
    // then.
    attacks.AdditionalAttackDict.try_emplace(type, type, row->AdditionalAttackInterval, ValueOf(*row));
  }
  return attacks;
}

std::optional<std::string> UnitClassCharacteristics::TranslationText(int classId, int classLevel) const {
  const auto status = from_.statuses.GetData(classId, classLevel);
  if (!status || !from_.classes.Contains(classId)) return std::nullopt;
  // An empty skill group gives an empty list, which passes this check. Only a missing skill gives
  // none and ends the translation.
  const auto skills = SkillTexts(status->ClassSkillGroupId);
  if (!skills) return std::nullopt;

  const UnitModel::ClassUniqueEffectText trait{UnitModel::ClassType{classId}};
  const UnitModel::ClassAttackText attack{status->AttackTargetCount, status->AttackContinuousCount};
  const UnitModel::ClassAdditionalAttackText additional{
      from_.additionalAttack.TranslateAdditionalAttacks(status->AdditionalAttackGroupId)};

  std::vector<std::string> lines;
  // The order here is the order of the text. A part with nothing to say is skipped, so it leaves
  // no blank line: with no trait text, an attack text and two skills, Join gets three entries.
  for (const auto& line : {trait.TryGetText(), attack.TryGetText(), additional.TryGetText()}) {
    if (line) lines.push_back(*line);
  }
  lines.insert(lines.end(), skills->begin(), skills->end());
  return Text::Join(lines, "\n");
}

std::optional<std::vector<std::string>> UnitClassCharacteristics::SkillTexts(int groupId) const {
  std::vector<std::string> texts;
  for (const auto& member : from_.skillGroups.GetDataList(groupId)) {
    const auto skill = OrWarn(from_.skills.GetData(member->ClassSkillId), "指定のマスタークラススキルが存在しません スキルID:{}",
                              member->ClassSkillId);
    // One missing skill discards the texts already built, so that a partial description is never
    // returned.
    if (!skill) return std::nullopt;
    const auto effects = TranslateEffects(from_.effects.GetDataList(skill->ClassSkillEffectGroupId));
    texts.push_back(Domain::Skill::Model::ClassSkillEffectText{TranslateAutoSkill(*skill, effects)}.GetText());
  }
  return texts;
}

}  // namespace Vorlan::Data::Translation

/*
 * Declares one translation for each kind of skill row and a template for lists of effects, whose
 * result the two skill functions take as their second argument.
 */
#pragma once

#include <vector>

#include "Data/DataStore/Master/SkillTables.h"
#include "Domain/Skill/Model/EffectText.h"

/// Turns the rows that skills of every kind share into the numbers of their descriptions.
namespace Vorlan::Data::Translation {

Domain::Skill::Model::SkillEffect TranslateEffect(const DataStore::Master::SkillEffectRow& row);

// A template, so that any range of pointers to effect rows will do. Order and count are kept, and
// each element is dereferenced unchecked, so none may be null.
template <class Rows>
std::vector<Domain::Skill::Model::SkillEffect> TranslateEffects(const Rows& rows) {
  std::vector<Domain::Skill::Model::SkillEffect> effects;
  for (const auto& row : rows) effects.push_back(TranslateEffect(*row));
  return effects;
}

Domain::Skill::Model::AutoSkillValues TranslateAutoSkill(const DataStore::Master::AutoSkillRow& row,
                                                         std::vector<Domain::Skill::Model::SkillEffect> effects);

[[nodiscard]] Domain::Skill::Model::ActiveSkillEffectText TranslateActiveSkill(
    const DataStore::Master::ActiveSkillRow& row, std::vector<Domain::Skill::Model::SkillEffect> effects);

}  // namespace Vorlan::Data::Translation

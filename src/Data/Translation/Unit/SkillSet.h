/*
 * Makes skills from a unit id and four levels using master tables alone, so the player's progress
 * enters through the level arguments. One public call finds the ids and hands them to three
 * private builders, of which the passive one serves twice.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "Data/DataStore/Master/SkillTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Unit/Model/Skills.h"

namespace Vorlan::Data::Translation {

/// Builds the four skills of a unit with their descriptions.
class SkillSet {
 public:
  // Holds references, so the tables must outlive the `SkillSet`; copying the struct copies no
  // rows.
  struct Sources {
    const Master::UnitSkills& unitSkills;
    const Master::SpecialSkills& specials;
    const Master::SpecialSkillEffectGroups& specialEffects;
    const Master::SpecialSkillAdditionalEffectGroups& specialAdditionalEffects;
    const Master::ActiveSkills& actives;
    const Master::ActiveSkillEffectGroups& activeEffects;
    const Master::PassiveSkills& passives;
    const Master::PassiveSkillEffectGroups& passiveEffects;
  };

  explicit SkillSet(const Sources& sources) : from_(sources) {}

  /// None, with a warning, when any of the four is missing at its level.
  [[nodiscard]] std::optional<UnitModel::Skills> TranslateSkill(std::int64_t unitId, int specialLevel, int activeLevel,
                                                                int passiveLevel1, int passiveLevel2) const;

 private:
  // The private builders log a missing row themselves and return none, so the caller just has to
  // stop.
  [[nodiscard]] std::optional<UnitModel::Skill> Special(int skillId, int level) const;
  [[nodiscard]] std::optional<UnitModel::Skill> Active(int skillId, int level) const;
  [[nodiscard]] std::optional<UnitModel::Skill> Passive(int skillId, int level, UnitModel::SkillType type) const;

  Sources from_;
};

}  // namespace Vorlan::Data::Translation

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Data/DataStore/Master/SkillTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Unit/Model/AdditionalAttack.h"

namespace Vorlan::Data::Translation {

/// Builds the additional attacks of a class level.
class AdditionalAttack {
 public:
  explicit AdditionalAttack(const Master::UnitClassAdditionalAttackGroups& groups) : groups_(groups) {}

  [[nodiscard]] UnitModel::AdditionalAttacks TranslateAdditionalAttacks(int groupId) const;

 private:
  const Master::UnitClassAdditionalAttackGroups& groups_;
};

/// Describes a class at one level: its trait, its attack, its additional attacks and its skills, a line or more for each.
class UnitClassCharacteristics {
 public:
  struct Sources {
    const Master::UnitClasses& classes;
    const Master::UnitClassStatuses& statuses;
    const Master::ClassSkills& skills;
    const Master::ClassSkillGroups& skillGroups;
    const Master::ClassSkillEffectGroups& effects;
    const AdditionalAttack& additionalAttack;
  };

  explicit UnitClassCharacteristics(const Sources& sources) : from_(sources) {}

  /// None when the class, the level or one of its skills is missing.
  [[nodiscard]] std::optional<std::string> TranslationText(int classId, int classLevel) const;

 private:
  [[nodiscard]] std::optional<std::vector<std::string>> SkillTexts(int groupId) const;

  Sources from_;
};

}  // namespace Vorlan::Data::Translation

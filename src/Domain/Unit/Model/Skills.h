#pragma once

#include <string>
#include <vector>

#include "Domain/Unit/Model/BattleValues.h"

namespace Vorlan::Domain::Unit::Model {

enum class SkillType { Passive1, Passive2, Active, Special };

/// One skill of a unit, as the player reads about it.
struct Skill {
  std::string Name;
  std::string Detail;
  int Level = 0;
  TimeUnit FirstCoolTime;
  TimeUnit CoolTime;
  Model::SkillType SkillType = Model::SkillType::Passive1;

  bool operator==(const Skill&) const = default;
};

/// All skills of a unit. A skill that the unit lacks has level 0.
struct Skills {
  Skill SpecialSkill;
  Skill ActiveSkill;
  std::vector<Skill> PassiveSkillList;

  /// The skills that materials raise: the active one, then the passives.
  [[nodiscard]] std::vector<Skill> SkillList() const;
  [[nodiscard]] std::vector<int> PassiveSkillLevels() const;
  [[nodiscard]] int TotalSkillLevel() const;
  bool operator==(const Skills&) const = default;
};

}  // namespace Vorlan::Domain::Unit::Model

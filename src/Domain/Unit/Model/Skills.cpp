/*
 * Gathers a unit's skills and their levels into new lists and adds the levels up, leaving the
 * skills themselves unchanged.
 */
#include "Domain/Unit/Model/Skills.h"

#include "Domain/Arithmetic.h"

namespace Vorlan::Domain::Unit::Model {

std::vector<Skill> Skills::SkillList() const {
  std::vector<Skill> list{ActiveSkill};
  list.insert(list.end(), PassiveSkillList.begin(), PassiveSkillList.end());
  return list;
}

std::vector<int> Skills::PassiveSkillLevels() const {
  std::vector<int> levels;
  for (const Skill& skill : PassiveSkillList) levels.push_back(skill.Level);
  return levels;
}

int Skills::TotalSkillLevel() const {
  // Unlike SkillList, the sum includes the special skill: special 1, active 1, passives 1 and 2
  // give 5.
  int total = WrappingAdd(SpecialSkill.Level, ActiveSkill.Level);
  for (const Skill& skill : PassiveSkillList) total = WrappingAdd(total, skill.Level);
  return total;
}

}  // namespace Vorlan::Domain::Unit::Model

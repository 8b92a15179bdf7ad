/*
 * Registers the tables of active, passive, class and special skills, their effects, the unison
 * bonuses and the attack visuals with the container in one call.
 */
#include "Data/DataStore/Master/SkillTables.h"

#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindSkillTables(Container& container) {
  BindTables<ActiveSkills, ActiveSkillEffectGroups, PassiveSkills, PassiveSkillEffectGroups, ClassSkills, ClassSkillEffectGroups,
             ClassSkillGroups, SpecialSkills, SpecialSkillEffectGroups, SpecialSkillAdditionalEffectGroups, Unisons, AttackVfxs>(
      container);
}

}  // namespace Vorlan::Data::DataStore::Master

/*
 * Binds the eight gadget tables, from the gadgets themselves to the weights of the sub-skill
 * boxes, all empty until they are loaded.
 */
#include "Data/DataStore/Master/GadgetTables.h"

#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindGadgetTables(Container& container) {
  BindTables<Gadgets, GadgetSkills, GadgetSkillEffectGroups, GadgetSubSkills, GadgetSubSkillEffectGroups, GadgetSubSkillBoxes,
             GadgetSubSkillBoxWeightRarities, GadgetSubSkillBoxWeightItemGroups>(container);
}

}  // namespace Vorlan::Data::DataStore::Master

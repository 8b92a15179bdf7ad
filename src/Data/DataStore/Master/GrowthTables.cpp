/*
 * Binds the seven tables of levels, level items and costs; the order within the list sets the
 * order of binding.
 */
#include "Data/DataStore/Master/GrowthTables.h"

#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindGrowthTables(Container& container) {
  BindTables<UnitLevelExpSettings, UnitLevelItems, UnitClassLevelCostSettings, UnitClassLevelItems, UnitSkillLevelCostSettings,
             UnitSkillLevelItems, PlayerLevelExpSettings>(container);
}

}  // namespace Vorlan::Data::DataStore::Master

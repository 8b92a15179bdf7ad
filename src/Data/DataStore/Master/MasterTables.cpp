/*
 * Binds all master tables by calling the nine partial binders in turn; a new header of tables
 * needs its own call here.
 */
#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindMasterTables(Container& container) {
  BindUnitTables(container);
  BindSkillTables(container);
  BindGadgetTables(container);
  BindGrowthTables(container);
  BindItemTables(container);
  BindEventTables(container);
  BindTextTables(container);
  BindQuestSettingTables(container);
  BindQuestTables(container);
}

}  // namespace Vorlan::Data::DataStore::Master

#pragma once

#include "Core/Container.h"
#include "Data/DataStore/Master/Table.h"

namespace Vorlan::Data::DataStore::Master {

/// Binds every master table, empty, under its own type and as an `IMasterTable`, and `QuestTables` over those of the quests.
void BindMasterTables(Container& container);

/// The parts of `BindMasterTables` in its order, one for each header of tables. Each lies in the source of its header: a table's
/// code is made where it is bound, and all of them in one file took longer to compile than any other file of the build.
void BindUnitTables(Container& container);
void BindSkillTables(Container& container);
void BindGadgetTables(Container& container);
void BindGrowthTables(Container& container);
void BindItemTables(Container& container);
void BindEventTables(Container& container);
void BindTextTables(Container& container);
void BindQuestSettingTables(Container& container);
/// With `QuestTables` over them.
void BindQuestTables(Container& container);

/// Binds each of `Tables`, empty, under its own type and as an `IMasterTable`.
template <class... Tables>
void BindTables(Container& container) {
  (container.Bind<Tables, IMasterTable>(), ...);
}

}  // namespace Vorlan::Data::DataStore::Master

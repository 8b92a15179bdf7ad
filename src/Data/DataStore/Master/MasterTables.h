#pragma once

#include "Core/Container.h"

namespace Vorlan::Data::DataStore::Master {

/// Binds every master table, empty, under its own type and as an `IMasterTable`, and `QuestTables` over those of the quests.
void BindMasterTables(Container& container);

}  // namespace Vorlan::Data::DataStore::Master

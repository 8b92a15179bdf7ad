/*
 * Binds the six event tables; a table added to the header stays unbound until it is named in this
 * list.
 */
#include "Data/DataStore/Master/EventTables.h"

#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindEventTables(Container& container) {
  BindTables<EventBingos, EventBingoLineRewards, EventBingoSquareRewards, EventBuffRateSettings, EventPointBuffUnitSettingGroups,
             EventStatusBuffUnitSettingGroups>(container);
}

}  // namespace Vorlan::Data::DataStore::Master

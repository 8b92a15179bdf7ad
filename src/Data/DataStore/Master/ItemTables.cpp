/*
 * Binds the ten tables of items, emblems, tickets, shop tabs and passes, each under its own type
 * and as a master table.
 */
#include "Data/DataStore/Master/ItemTables.h"

#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindItemTables(Container& container) {
  BindTables<ItemInformations, ItemLimitSettings, Emblems, GachaPoints, GachaTickets, ShopLineups, StaminaRecoveryItems,
             UsefulPasses, UsefulPassEffects, UsefulPassEffectGroups>(container);
}

}  // namespace Vorlan::Data::DataStore::Master

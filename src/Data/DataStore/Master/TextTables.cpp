/*
 * Hands the seven text and settings tables to the container in a single BindTables call.
 */
#include "Data/DataStore/Master/TextTables.h"

#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {

void BindTextTables(Container& container) {
  BindTables<GameStrings, LoadingBanners, LoadingHints, HomeBannerSettings, TitleSettings, NgWordChanges, UnlockSettings>(
      container);
}

}  // namespace Vorlan::Data::DataStore::Master

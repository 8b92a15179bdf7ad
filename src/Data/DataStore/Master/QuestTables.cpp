#include "Data/DataStore/Master/QuestTables.h"

#include "Core/Log.h"

namespace Vorlan::Data::DataStore::Master {

const QuestKindTables* QuestTables::Find(QuestType kind) const {
  const auto found = kinds_.find(kind);
  return found == kinds_.end() ? nullptr : &found->second;
}

const QuestKindTables& QuestTables::Of(QuestType kind) const {
  if (const QuestKindTables* tables = Find(kind)) return *tables;
  Fail("Quests of the kind {} have no master tables.", kind);
}

}  // namespace Vorlan::Data::DataStore::Master

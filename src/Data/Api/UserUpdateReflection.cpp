/*
 * Passes an update from the server on to the stores that it names, looking each one up by table
 * name. Merges run before replacements, and a name without a store is skipped silently.
 */
#include "Data/Api/UserUpdateReflection.h"

#include <algorithm>

#include "Data/DataStore/User/Store.h"

namespace Vorlan::Data::Api {

using DataStore::User::IUserReflectionData;

UserUpdateReflection::UserUpdateReflection(std::vector<IUserReflectionData*> stores) : stores_(std::move(stores)) {
  // Sorting fixes the order in which `ClearAll` visits the stores, whatever order they were handed
  // in; `Find` does not depend on it.
  std::ranges::sort(stores_, {}, &IUserReflectionData::GetTableName);
}

void UserUpdateReflection::Reflection(const Response::User::UserUpdate& update) {
  for (const std::string& name : update.UpdateNames) {
    if (IUserReflectionData* store = Find(name)) store->Update(update.User);
  }
  for (const std::string& name : update.RefreshNames) {
    if (IUserReflectionData* store = Find(name)) store->Refresh(update.User);
  }
}

void UserUpdateReflection::ClearAll() {
  for (IUserReflectionData* store : stores_) store->Clear();
}

IUserReflectionData* UserUpdateReflection::Find(std::string_view tableName) const {
  const auto found = std::ranges::find(stores_, tableName, &IUserReflectionData::GetTableName);
  return found == stores_.end() ? nullptr : *found;
}

}  // namespace Vorlan::Data::Api

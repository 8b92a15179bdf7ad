/*
 * Words the error for a user update that lacks a store's field, deriving the wire type's name from
 * the table name.
 */
#include "Data/DataStore/User/Store.h"

#include "Core/Log.h"

namespace Vorlan::Data::DataStore::User {

void IUserReflectionData::LogAbsentRecord() const {
  const std::string_view table = GetTableName();
  Log::Error("渡されたデータがIResponse{}型ではありません", table == "DayExpBoost" ? "ExpBoost" : table);
}

void IUserReflectionData::LogAbsentList() const {
  std::string_view record = GetTableName();
  // Dropping the last letter makes the singular, as "Teams" would become "Team".
  if (record != "GadgetSubSkills") record.remove_suffix(1);
  Log::Error("渡されたデータがIEnumerable<IResponse{}>型ではありません", record);
}

}  // namespace Vorlan::Data::DataStore::User

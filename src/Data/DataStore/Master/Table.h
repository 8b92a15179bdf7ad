#pragma once

#include "Core/Json/Json.h"
#include "ZqLibrary/TableHandling/AbstractMaster.h"

namespace Vorlan::Data::DataStore::Master {

using ZqLibrary::TableHandling::AbstractMaster;
using ZqLibrary::TableHandling::IMasterTable;
using ZqLibrary::TableHandling::Table;
using ZqLibrary::TableHandling::TableName;

/// The fields by which rows of several tables name a reward.
struct ItemAmountRow {
  int ItemType = 0;
  std::int64_t ItemId = 0;
  int Amount = 0;
  VORLAN_FIELDS(ItemType, ItemId, Amount)
};

/// The fields shared by the kinds of item that have a table of their own.
struct NamedItemRow {
  std::string Name;
  std::string ImageName;
  std::string Description;
  int Priority = 0;
  VORLAN_FIELDS(Name, ImageName, Description, Priority)
};

}  // namespace Vorlan::Data::DataStore::Master

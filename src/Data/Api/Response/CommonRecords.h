#pragma once

#include "Core/Json/Json.h"

namespace Vorlan::Data::Api::Response {

/// An amount of an item, as many answers name it.
struct ItemAmount {
  int ItemType = 0;
  std::int64_t ItemId = 0;
  int Amount = 0;
  VORLAN_FIELDS(ItemType, ItemId, Amount)
};

/// When something is open. Dates read "yyyy-MM-dd HH:mm:ss", and "0000-00-00 00:00:00" is no bound.
struct Period {
  std::string StartDate;
  std::string EndDate;
  VORLAN_FIELDS(StartDate, EndDate)
};

/// A hero's level and total experience around a battle or a level-up.
struct UnitGrowth {
  std::int64_t UnitId = 0;
  int BeforeLevel = 0;
  int AfterLevel = 0;
  int BeforeExp = 0;
  int AfterExp = 0;
  VORLAN_FIELDS(UnitId, BeforeLevel, AfterLevel, BeforeExp, AfterExp)
};

}  // namespace Vorlan::Data::Api::Response

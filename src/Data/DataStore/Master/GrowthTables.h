/*
 * Describes what growth costs: experience for heroes and players, and items with coins for class
 * and skill levels. The cost rows name their materials by id, and the item rows give those ids a
 * name and a picture. Hero experience is stored as a running total, but player experience as an
 * amount per level, so the two cannot be read in the same way.
 */
#pragma once

#include "Data/DataStore/Master/Table.h"

namespace Vorlan::Data::DataStore::Master {

/// The experience that a hero has gathered in all on reaching a level.
struct UnitLevelExpSettingRow {
  int Level = 0;
  // A step's cost is the difference of two rows: with 100 at level 2 and 250 at level 3, that step
  // takes 150.
  int TotalExp = 0;
  VORLAN_FIELDS(Level, TotalExp)
  [[nodiscard]] auto GetPrimaryKey() const { return Level; }
};
using UnitLevelExpSettings = Table<"UnitLevelExpSettings", UnitLevelExpSettingRow>;

struct UnitLevelItemRow : NamedItemRow {
  std::int64_t UnitLevelItemId = 0;
  // The experience that one item gives, in the same unit as `TotalExp`.
  int Exp = 0;
  VORLAN_FIELDS(UnitLevelItemId, Exp, Name, ImageName, Description, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitLevelItemId; }
};
using UnitLevelItems = Table<"UnitLevelItems", UnitLevelItemRow>;

/// The price of a class level. An item id below 1 leaves its place empty.
struct UnitClassLevelCostRow {
  int ClassId = 0;
  int ClassLevel = 0;
  // Each of the four ids goes with the amount of the same number. The ids start at 0, so a place
  // that is not filled counts as empty, and its amount means nothing.
  std::int64_t UnitClassLevelItemId1 = 0;
  int Amount1 = 0;
  std::int64_t UnitClassLevelItemId2 = 0;
  int Amount2 = 0;
  std::int64_t UnitClassLevelItemId3 = 0;
  int Amount3 = 0;
  std::int64_t UnitClassLevelItemId4 = 0;
  int Amount4 = 0;
  int Coin = 0;
  VORLAN_FIELDS(ClassId, ClassLevel, UnitClassLevelItemId1, Amount1, UnitClassLevelItemId2, Amount2, UnitClassLevelItemId3,
                Amount3, UnitClassLevelItemId4, Amount4, Coin)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(ClassId, ClassLevel); }
};
using UnitClassLevelCostSettings = Table<"UnitClassLevelCostSettings", UnitClassLevelCostRow>;

struct UnitClassLevelItemRow : NamedItemRow {
  std::int64_t UnitClassLevelItemId = 0;
  VORLAN_FIELDS(UnitClassLevelItemId, Name, ImageName, Description, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitClassLevelItemId; }
};
using UnitClassLevelItems = Table<"UnitClassLevelItems", UnitClassLevelItemRow>;

/// The price of a skill level. An item id below 1 leaves its place empty.
struct UnitSkillLevelCostRow {
  // Shared by all skills with the same price list; with `SkillLevel` it forms the key, so setting
  // 2 at level 5 is one row.
  int UnitSkillLevelCostSettingId = 0;
  int SkillLevel = 0;
  std::int64_t UnitSkillLevelItemId1 = 0;
  int Amount1 = 0;
  std::int64_t UnitSkillLevelItemId2 = 0;
  int Amount2 = 0;
  std::int64_t UnitSkillLevelItemId3 = 0;
  int Amount3 = 0;
  std::int64_t UnitSkillLevelItemId4 = 0;
  int Amount4 = 0;
  int Coin = 0;
  VORLAN_FIELDS(UnitSkillLevelCostSettingId, SkillLevel, UnitSkillLevelItemId1, Amount1, UnitSkillLevelItemId2, Amount2,
                UnitSkillLevelItemId3, Amount3, UnitSkillLevelItemId4, Amount4, Coin)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(UnitSkillLevelCostSettingId, SkillLevel); }
};
using UnitSkillLevelCostSettings = Table<"UnitSkillLevelCostSettings", UnitSkillLevelCostRow>;

struct UnitSkillLevelItemRow : NamedItemRow {
  std::int64_t UnitSkillLevelItemId = 0;
  VORLAN_FIELDS(UnitSkillLevelItemId, Name, ImageName, Description, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitSkillLevelItemId; }
};
using UnitSkillLevelItems = Table<"UnitSkillLevelItems", UnitSkillLevelItemRow>;

/// The experience that each player level from `LevelStart` up to, not including, `LevelEnd` takes. Rows ascend.
struct PlayerLevelExpSettingRow {
  int Id = 0;
  // With a start of 1, an end of 10 and `Exp` 100, levels 1 to 9 take 100 each, 900 in all, and
  // level 10 belongs to the next row. The start of a row should therefore equal the end of the one
  // before, or levels fall between them.
  int LevelStart = 0;
  int LevelEnd = 0;
  int Exp = 0;
  VORLAN_FIELDS(Id, LevelStart, LevelEnd, Exp)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};
using PlayerLevelExpSettings = Table<"PlayerLevelExpSettings", PlayerLevelExpSettingRow>;

}  // namespace Vorlan::Data::DataStore::Master

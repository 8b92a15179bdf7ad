/*
 * Describes the event tables: bingo sheets with their rewards, and heroes with event bonuses. A
 * sheet points to its rewards by two group numbers, and a bonus hero points to a shared rate row
 * by `BuffRateSettingId`. Each row lists its loaded fields in `VORLAN_FIELDS` and builds its key
 * from one, two or three of them.
 */
#pragma once

#include "Data/DataStore/Master/Table.h"

namespace Vorlan::Data::DataStore::Master {

/// A bingo sheet with its featured reward. The screens take their sheets from the server's answer instead.
struct EventBingoRow : ItemAmountRow {
  // Together with `SheetId` this is the key, so sheet 1 of event 7 and sheet 1 of event 8 are
  // different rows.
  int EventId = 0;
  int SheetId = 0;
  int SquaresRewardGroupId = 0;
  int LineRewardGroupId = 0;
  std::string FeaturedRewardImage;
  VORLAN_FIELDS(EventId, SheetId, SquaresRewardGroupId, LineRewardGroupId, FeaturedRewardImage, ItemType, ItemId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(EventId, SheetId); }
};
using EventBingos = Table<"EventBingos", EventBingoRow>;

// One reward for a number of completed lines. The key allows one row for each count within a
// group, so group 4 can reward 1 line and 3 lines by two rows.
struct EventBingoLineRewardRow : ItemAmountRow {
  int LineRewardGroupId = 0;
  int LineCount = 0;
  int Priority = 0;
  VORLAN_FIELDS(LineRewardGroupId, LineCount, Priority, ItemType, ItemId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(LineRewardGroupId, LineCount); }
};
// A struct and not an alias, because it adds a lookup by group. The using-declaration keeps the
// inherited `GetData` overloads, which the new one would otherwise hide.
struct EventBingoLineRewards : Table<"EventBingoLineRewards", EventBingoLineRewardRow> {
  using Table::GetData;
  [[nodiscard]] Rows GetData(int groupId) const { return Where(&Data::LineRewardGroupId, groupId); }
};

struct EventBingoSquareRewardRow : ItemAmountRow {
  int SquaresRewardGroupId = 0;
  int SquareId = 0;
  VORLAN_FIELDS(SquaresRewardGroupId, SquareId, ItemType, ItemId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(SquaresRewardGroupId, SquareId); }
};
using EventBingoSquareRewards = Table<"EventBingoSquareRewards", EventBingoSquareRewardRow>;

/// A hero's event bonus at each rarity, per ten thousand.
struct EventBuffRateSettingRow {
  int BuffRateSettingId = 0;
  // At 1500 the bonus is 15 percent. Each rarity has its own column, so an eleventh would need a
  // new field and an entry in the list.
  int Rarity1 = 0;
  int Rarity2 = 0;
  int Rarity3 = 0;
  int Rarity4 = 0;
  int Rarity5 = 0;
  int Rarity6 = 0;
  int Rarity7 = 0;
  int Rarity8 = 0;
  int Rarity9 = 0;
  int Rarity10 = 0;
  VORLAN_FIELDS(BuffRateSettingId, Rarity1, Rarity2, Rarity3, Rarity4, Rarity5, Rarity6, Rarity7, Rarity8, Rarity9, Rarity10)
  [[nodiscard]] auto GetPrimaryKey() const { return BuffRateSettingId; }
};
using EventBuffRateSettings = Table<"EventBuffRateSettings", EventBuffRateSettingRow>;

/// A hero who earns extra event points.
struct EventPointBuffUnitRow {
  int BuffUnitSettingGroupId = 0;
  std::int64_t UnitId = 0;
  int BuffRateSettingId = 0;
  VORLAN_FIELDS(BuffUnitSettingGroupId, UnitId, BuffRateSettingId)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(BuffUnitSettingGroupId, UnitId); }
};
using EventPointBuffUnitSettingGroups = Table<"EventPointBuffUnitSettingGroups", EventPointBuffUnitRow>;

/// A hero who fights better during an event.
struct EventStatusBuffUnitRow {
  int BuffUnitSettingGroupId = 0;
  std::int64_t UnitId = 0;
  // Part of the key, so one hero can have several effects in a group, each with its own rate. The
  // point bonus above has no such field and allows a hero one row per group.
  std::int64_t EffectId = 0;
  int BuffRateSettingId = 0;
  VORLAN_FIELDS(BuffUnitSettingGroupId, UnitId, EffectId, BuffRateSettingId)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(BuffUnitSettingGroupId, UnitId, EffectId); }
};
using EventStatusBuffUnitSettingGroups = Table<"EventStatusBuffUnitSettingGroups", EventStatusBuffUnitRow>;

}  // namespace Vorlan::Data::DataStore::Master

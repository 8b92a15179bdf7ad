/*
 * Describes the things a player can own or buy, and how they are named and pictured.
 * `ItemInformations` covers items of any kind by kind and id, while other tables hold the details
 * of one kind, such as recovery items or tickets. Passes take three steps: a pass names an effect
 * group, the group lists effect kinds with values, and each kind has one description.
 */
#pragma once

#include "Data/DataStore/Master/Table.h"

namespace Vorlan::Data::DataStore::Master {

/// Names and pictures an item; the row with item id 0 stands for its whole kind.
struct ItemInformationRow {
  int ItemType = 0;
  // Ids are only unique within a kind, so the key needs `ItemType` too: (3, 0) describes kind 3 as
  // a whole and (3, 12) one item of it.
  std::int64_t ItemId = 0;
  std::string Name;
  std::string Description;
  std::string ImageName;
  int Priority = 0;
  VORLAN_FIELDS(ItemType, ItemId, Name, Description, ImageName, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(ItemType, ItemId); }
};
using ItemInformations = Table<"ItemInformations", ItemInformationRow>;

struct ItemLimitSettingRow {
  int ItemType = 0;
  // Unsigned and 64 bits wide; a comparison with a signed amount converts that amount, and a
  // negative one would then look huge. The key is the kind alone, so all items of a kind share the
  // row.
  std::uint64_t LimitValue = 0;
  std::string Description;
  VORLAN_FIELDS(ItemType, LimitValue, Description)
  [[nodiscard]] auto GetPrimaryKey() const { return ItemType; }
};
using ItemLimitSettings = Table<"ItemLimitSettings", ItemLimitSettingRow>;

// Does not build on `NamedItemRow`, since an emblem has a `Text` where the named items have a
// `Name`.
struct EmblemRow {
  int EmblemId = 0;
  std::string Text;
  std::string Description;
  std::string ImageName;
  int Priority = 0;
  VORLAN_FIELDS(EmblemId, Text, Description, ImageName, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return EmblemId; }
};
using Emblems = Table<"Emblems", EmblemRow>;

struct GachaPointRow {
  int GachaPointId = 0;
  std::string Name;
  VORLAN_FIELDS(GachaPointId, Name)
  [[nodiscard]] auto GetPrimaryKey() const { return GachaPointId; }
};
using GachaPoints = Table<"GachaPoints", GachaPointRow>;

struct GachaTicketRow : NamedItemRow {
  int GachaTicketId = 0;
  VORLAN_FIELDS(GachaTicketId, Name, Description, Priority, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return GachaTicketId; }
};
using GachaTickets = Table<"GachaTickets", GachaTicketRow>;

/// A tab of the shop; a higher `Priority` comes first.
struct ShopLineupRow {
  int ShopLineupId = 0;
  std::string Name;
  std::string ImageName;
  int ItemSizeType = 0;
  int Priority = 0;
  VORLAN_FIELDS(ShopLineupId, Name, ImageName, ItemSizeType, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return ShopLineupId; }
};
using ShopLineups = Table<"ShopLineups", ShopLineupRow>;

struct StaminaRecoveryItemRow : NamedItemRow {
  std::int64_t StaminaRecoveryItemId = 0;
  // What a single item restores; using three items of 50 makes 150.
  int StaminaRecoveryAmount = 0;
  VORLAN_FIELDS(StaminaRecoveryItemId, StaminaRecoveryAmount, Name, ImageName, Description, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return StaminaRecoveryItemId; }
};
using StaminaRecoveryItems = Table<"StaminaRecoveryItems", StaminaRecoveryItemRow>;

struct UsefulPassRow {
  // Loaded but not the key: passes are looked up by `UsefulPassId`.
  int Id = 0;
  int UsefulPassId = 0;
  std::string Name;
  int EffectDayCount = 0;
  int UsefulPassEffectGroupId = 0;
  int RemainingDay = 0;
  std::string ImageName;
  VORLAN_FIELDS(Id, UsefulPassId, Name, EffectDayCount, UsefulPassEffectGroupId, RemainingDay, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return UsefulPassId; }
};
using UsefulPasses = Table<"UsefulPasses", UsefulPassRow>;

/// Describes one kind of pass effect; "{1}" in the description stands for the effect's value.
struct UsefulPassEffectRow {
  int Id = 0;
  // The key in place of `Id`, so each kind of effect has one text. A group row reaches it by its
  // own `EffectType`.
  int EffectType = 0;
  std::string Description;
  std::string ImageName;
  VORLAN_FIELDS(Id, EffectType, Description, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return EffectType; }
};
using UsefulPassEffects = Table<"UsefulPassEffects", UsefulPassEffectRow>;

struct UsefulPassEffectGroupRow {
  int Id = 0;
  int UsefulPassEffectGroupId = 0;
  int EffectType = 0;
  // Fills the "{1}" of the description: with the value 20, "{1} more" reads "20 more". The key of
  // group and kind leaves room for one value of each kind in a group.
  int EffectValue = 0;
  VORLAN_FIELDS(Id, UsefulPassEffectGroupId, EffectType, EffectValue)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(UsefulPassEffectGroupId, EffectType); }
};
using UsefulPassEffectGroups = Table<"UsefulPassEffectGroups", UsefulPassEffectGroupRow>;

}  // namespace Vorlan::Data::DataStore::Master

#pragma once

#include "sandbox/Tables/Table.h"

namespace Vorlan::Sandbox {

/// The item types that rules name. A hero of rarity r has the type `Hero` + r.
enum class ItemType {
  Diamond = 1,
  Coin,
  StaminaItem,
  Stone,
  GeneralStone,
  ClassItem,
  LevelItem,
  SkillItem,
  GachaTicket,
  GachaPoint,
  SkipTicket,
  Gadget = 13,
  UnitCoin = 15,
  SubSkill,
  Emblem,
  SubSkillBox,
  EventPoint,
  PaidDiamond = 100,
  Hero = 1000,
};

/// The whole of a rate.
inline constexpr int TenThousand = 10000;

/// An amount of something that a player gets or pays.
struct Item {
  ItemType type;
  Int amount;
  Int id = 1;

  /// From the columns `ItemType`, `ItemId` and `Amount`.
  static Item Of(const Row& row) { return {ItemType(row.Number("ItemType")), row.Number("Amount"), row.Number("ItemId")}; }
  [[nodiscard]] Row ToRow() const { return {{"ItemType", static_cast<int>(type)}, {"ItemId", id}, {"Amount", amount}}; }
};

}  // namespace Vorlan::Sandbox

#pragma once

#include <cstdint>
#include <memory>

#include "Domain/Item/Model/Item.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {

using Item::Model::ItemPtr;

struct UnitRarity;
using UnitRarityPtr = std::shared_ptr<const UnitRarity>;

/// A unit's awakening at one rarity, chained to the rarities above it.
struct UnitRarity {
  std::int64_t UnitId = 0;
  /// The unit's own awakening stone.
  ItemPtr Item;
  int Rarity = 0;
  /// The unit's own stones, and the general ones, that the player holds.
  int Amount = 0;
  int GeneralAmount = 0;
  /// The total of stones that the next rarity takes; 0 at the top.
  int NextAmount = 0;
  UnitRarityPtr NextRarity;
};

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model

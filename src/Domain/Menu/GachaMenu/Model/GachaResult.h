#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Domain/Menu/GachaMenu/Model/Gacha.h"
#include "Domain/Menu/GachaMenu/Model/GachaProbabilityTable.h"

namespace Vorlan::Domain::Menu::GachaMenu::Model {

/// One entry of a roll: an item, or a hero with its awakening stones.
struct GachaItem {
  Domain::Item::Model::ItemType ItemType{};
  Domain::Item::Model::ItemPtr Item;
  Domain::Unit::Model::UnitPtr Unit;
  Domain::Item::Model::ItemPtr AwakeStoneItem;
  int ItemAmount = 0;
  int BeforeRarityItemAmount = 0;
  int AfterRarityItemAmount = 0;
  int AddUnitCoin = 0;
  /// The summon line of a hero of rarity 5.
  std::string UnitRaritySerifText;
  bool IsNew = false;

  [[nodiscard]] bool IsItem() const { return Item != nullptr; }
  [[nodiscard]] std::int64_t UnitId() const { return Unit ? Unit->Profile().UnitID : 0; }
  [[nodiscard]] int RarityItemAmount() const { return AfterRarityItemAmount - BeforeRarityItemAmount; }
};

/// A hero whose awakening stones rose. A rate is the progress towards the next level, from 0 to 1.
struct UnitRarityItemAmount {
  std::int64_t UnitId = 0;
  int Before = 0;
  int After = 0;
  int BeforeLevel = 1;
  int AfterLevel = 1;
  float BeforeRate = 0;
  float AfterRate = 0;
  std::string ResourceId;

  [[nodiscard]] bool IsLevelUp() const { return BeforeLevel < AfterLevel; }
};

/// What a roll drew, and the lineup, the cost and the balance after it.
struct GachaResult {
  /// Entries of `GachaItems`, in their order.
  using Targets = std::vector<const GachaItem*>;

  std::vector<GachaItem> GachaItems;
  std::vector<UnitRarityItemAmount> UnitRarityItemAmounts;
  int UnitRarityGeneralItemAmount = 0;
  Model::GachaInfo GachaInfo;
  /// None when the lineup no longer offers the roll.
  std::optional<Model::GachaCost> GachaCost;
  Model::UserGachaCost UserGachaCost;
  std::int64_t WishUnitId = 0;
  /// Set by the summon screen.
  std::optional<Model::ConfirmedProbabillity> ConfirmedProbabillity;

  /// The first entry of each hero that gained stones.
  [[nodiscard]] Targets GetAwakingGaugeTargets() const;
  /// Every duplicate that gave stones.
  [[nodiscard]] Targets GetAwakingStoneTargets() const;
  /// The duplicates that gave stones and have no gauge of their own.
  [[nodiscard]] Targets GetAwakingStoneEffectTargets() const;
  /// The duplicates that gave unit coins.
  [[nodiscard]] Targets GetAwakingPointTargets() const;
  [[nodiscard]] const UnitRarityItemAmount* GetRarityItemAmount(std::int64_t unitId) const;
};
using GachaResultPtr = std::shared_ptr<GachaResult>;

}  // namespace Vorlan::Domain::Menu::GachaMenu::Model

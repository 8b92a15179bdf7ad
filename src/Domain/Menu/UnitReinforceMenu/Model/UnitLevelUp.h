#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {

using Item::Model::ItemPtr;
using Unit::Model::UnitList;
using Unit::Model::UnitPtr;

/// One row of a unit's level table, or the state of its experience gauge.
struct UnitLevel {
  std::int64_t UnitId = 0;
  int Level = 0;
  /// What the unit has now, the same in every row. In a gauge: what it has within the level.
  std::uint64_t UnitTotalExp = 0;
  /// The total at which the next level begins. In a gauge: the span of the level.
  int NeedNextLevelTotalExp = 0;

  bool operator==(const UnitLevel&) const = default;
};

/// An experience item: how many the player owns, and how many are picked.
struct UnitLevelUpItem {
  ItemPtr Item;
  int Amount = 0;
  /// What one piece gives.
  int Exp = 0;
  int UseAmount = 0;
};
using IUnitLevelUpItem = const UnitLevelUpItem;
using UnitLevelUpItemList = std::vector<std::shared_ptr<UnitLevelUpItem>>;

/// Picks experience items. Every operation that changes the pick returns the level that the pick now reaches.
class UnitExpCalculator {
 public:
  [[nodiscard]] const UnitLevelUpItemList& Items() const { return levelUpItems_; }
  void SetItems(UnitLevelUpItemList items) { levelUpItems_ = std::move(items); }
  [[nodiscard]] const std::vector<UnitLevel>& Levels() const { return unitLevels_; }
  /// In ascending order, from level 1.
  void SetLevels(std::vector<UnitLevel> levels) { unitLevels_ = std::move(levels); }
  void SetLevel(int level, int maxLevel);

  /// Refused once the pick reaches the highest level; the last piece before that may overshoot.
  int AddItem(std::int64_t itemId, int addAmount);
  int RemoveItem(std::int64_t itemId, int removeAmount);
  /// Picks the fewest pieces that reach the highest level, or else all that are owned.
  int AddItemMax(std::int64_t itemId);
  /// Fills up from the last item of the list to the first.
  int AutoMax();
  int ResetItems();

  [[nodiscard]] std::uint64_t SelectedExp() const;
  /// The gauge of `level` for the unit's experience plus `addedExp`.
  [[nodiscard]] UnitLevel Gauge(int level, std::uint64_t addedExp) const;

 private:
  [[nodiscard]] UnitLevelUpItem& ItemOf(std::int64_t itemId) const;
  [[nodiscard]] std::uint64_t TotalExp() const;
  /// The total at which `level` begins; 0 when the table does not reach it.
  [[nodiscard]] std::uint64_t ThresholdOf(int level) const;
  [[nodiscard]] int ReachedLevel() const;
  void PickMost(UnitLevelUpItem& item) const;

  std::vector<UnitLevel> unitLevels_;
  UnitLevelUpItemList levelUpItems_;
  int level_ = 1;
  int maxLevel_ = 1;
};

/// The state of the level-up tab: a unit, the picked items, and the unit as they would leave it.
class UnitLevelUp {
 public:
  [[nodiscard]] const UnitPtr& Unit() const { return unit_; }
  [[nodiscard]] const UnitPtr& AfterUnit() const { return afterUnit_; }
  /// The unit at every level of its rarity.
  [[nodiscard]] const UnitList& Units() const { return units_; }
  [[nodiscard]] const UnitLevelUpItemList& UnitLevelUpItems() const { return calculator_.Items(); }
  [[nodiscard]] const std::vector<UnitLevel>& UnitLevels() const { return calculator_.Levels(); }

  void SetUserLevelUpItems(UnitLevelUpItemList items) { calculator_.SetItems(std::move(items)); }
  void SetUnitLevels(std::vector<UnitLevel> levels) { calculator_.SetLevels(std::move(levels)); }
  void SetUnits(UnitList units) { units_ = std::move(units); }
  void SetUnit(UnitPtr unit);

  void AddItem(std::int64_t itemId, int addCount) { Reach(calculator_.AddItem(itemId, addCount)); }
  void RemoveItem(std::int64_t itemId, int removeCount) { Reach(calculator_.RemoveItem(itemId, removeCount)); }
  void MaxItem(std::int64_t itemId) { Reach(calculator_.AddItemMax(itemId)); }
  void ResetItems() { Reach(calculator_.ResetItems()); }
  void AutoItems() { Reach(calculator_.AutoMax()); }

  /// The gauge after the pick.
  [[nodiscard]] UnitLevel GetUnitLevel() const;
  /// The gauge before the pick, within the level that the pick reaches; its level is the unit's own.
  [[nodiscard]] UnitLevel GetCurrentUnitLevel() const;

 private:
  void Reach(int level);

  UnitExpCalculator calculator_;
  UnitPtr unit_;
  UnitPtr afterUnit_;
  UnitList units_;
};
using IUnitLevelUp = UnitLevelUp;

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {

using Item::Model::ItemPtr;
using Unit::Model::UnitPtr;

/// One material of a class level. A place without a material has no item.
struct UnitClassItem {
  ItemPtr Item;
  int Amount = 0;
};

/// One level of a class and what reaching it costs.
struct UnitClass {
  int ClassId = 0;
  std::string Name;
  std::string Detail;
  std::string ImageName;
  int Level = 0;
  int Coin = 0;
  std::array<UnitClassItem, 4> Items;

  /// Whether `amount` covers that material. One that this level does not take is logged.
  [[nodiscard]] bool HasEnough(std::int64_t itemId, int amount) const;
};

/// How many of a material the player owns.
struct ItemPosession {
  std::int64_t ItemId = 0;
  int Amount = 0;

  void UpdateAmount(int amount) { Amount = amount; }
  bool operator==(const ItemPosession&) const = default;
};

/// Every level of every class, and the player's stock of materials.
struct UnitClasses {
  std::vector<UnitClass> UnitClassList;
  std::vector<ItemPosession> ItemPosessionList;

  /// A level that is not there is logged, here and in the operations below.
  [[nodiscard]] std::optional<UnitClass> GetUnitClass(int classId, int classLevel) const;
  /// Id 0 and amount 0 for no item, or one that is not in the stock.
  [[nodiscard]] ItemPosession GetItemPosession(const ItemPtr& item) const;
  /// One for each of the level's four places.
  [[nodiscard]] std::optional<std::vector<ItemPosession>> GetItemPosessions(int classId, int classLevel) const;
  /// Materials only; the coins are the confirmation's business.
  [[nodiscard]] bool HasEnough(int classId, int classLevel) const;
  void UsePosession(int classId, int classLevel);
};

/// The state of the class level-up tab.
class ClassLevelUp {
 public:
  [[nodiscard]] const Model::UnitClasses& UnitClasses() const { return classes_; }
  void SetUnitClasses(Model::UnitClasses classes) { classes_ = std::move(classes); }
  [[nodiscard]] const UnitPtr& Unit() const { return unit_; }
  void SetUnit(UnitPtr unit) { unit_ = std::move(unit); }
  [[nodiscard]] int ClassId() const { return classId_; }
  void SetClassId(int classId) { classId_ = classId; }
  [[nodiscard]] int NextLevel() const { return nextLevel_; }
  void SetNextLevel(int level) { nextLevel_ = level; }

  /// None at the highest class level.
  [[nodiscard]] std::optional<UnitClass> NextUnitClass() const { return classes_.GetUnitClass(classId_, nextLevel_); }
  /// For a level that must exist: its absence is an error.
  [[nodiscard]] std::optional<UnitClass> GetUnitClass(int classId, int level) const;

  /// Follows a step that the server has made, until the table is fetched again.
  void LevelUp() { classes_.UsePosession(classId_, nextLevel_++); }

 private:
  Model::UnitClasses classes_;
  UnitPtr unit_;
  int classId_ = 0;
  int nextLevel_ = 0;
};
using IClassLevelUp = ClassLevelUp;

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model

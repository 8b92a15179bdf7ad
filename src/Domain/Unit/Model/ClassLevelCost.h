#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorlan::Domain::Unit::Model {

/// The materials that one level of a class costs.
struct ClassLevelCost {
  struct CostItem {
    std::int64_t ItemID = 0;
    int Amount = 0;

    bool operator==(const CostItem&) const = default;
  };

  /// Master data fills unused places with an id or an amount of 0; those are dropped.
  ClassLevelCost(int classID, int classLevel, std::vector<CostItem> items);

  int ClassID;
  int ClassLevel;
  std::vector<CostItem> CostItems;
};

/// The costs of all levels of one class.
struct ClassLevelCosts {
  int ClassID = 0;
  std::vector<ClassLevelCost> Costs;

  [[nodiscard]] std::optional<ClassLevelCost> GetCost(int classLevel) const;
  /// Both ends included, in ascending level.
  [[nodiscard]] std::vector<ClassLevelCost> GetCosts(int startLevel, int endLevel) const;
};

/// How a class is shown.
struct ClassName {
  std::string Name;
  std::string IconName;
};

}  // namespace Vorlan::Domain::Unit::Model

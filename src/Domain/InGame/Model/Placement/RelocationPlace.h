#pragma once

#include <memory>
#include <vector>

#include "Domain/InGame/Model/Deck/CostPaid.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Placement/AllyPlace.h"

namespace Vorlan::Domain::InGame::Model {

class IPlayerCost;

/// A point that an ally might move to, with the price of the move.
class RelocationPlace {
 public:
  RelocationPlace(const IAllyUnit& ally, const IAllyPlace& place, const IPlayerCost& playerCost);

  [[nodiscard]] const ICostPaid& Cost() const { return cost_; }
  [[nodiscard]] const IAllyPlace& Place() const { return place_; }
  [[nodiscard]] bool IsTypeMatch() const { return isTypeMatch_; }
  [[nodiscard]] bool IsSelfPlaced() const { return isSelfPlaced_; }
  /// Follows the player cost as that refills.
  [[nodiscard]] bool IsCostEnough() const;
  [[nodiscard]] bool CanSelect() const { return IsCostEnough() && isTypeMatch_ && !isSelfPlaced_; }
  void Dispose() { cost_.Dispose(); }

 private:
  const IAllyPlace& place_;
  const IPlayerCost& playerCost_;
  bool isTypeMatch_;
  bool isSelfPlaced_;
  RelocateCost cost_;
};
using RelocationPlacePtr = std::shared_ptr<RelocationPlace>;

/// The candidates of one relocation, split by whether the point accepts the unit.
struct RelocationPlaceResult {
  std::vector<RelocationPlacePtr> MatchAttackActionType;
  std::vector<RelocationPlacePtr> NotMatchAttackActionType;

  /// Null when that point is not among the matching ones.
  [[nodiscard]] RelocationPlacePtr TryGetMatch(PositionId positionId) const;
  void Dispose() const;
};

}  // namespace Vorlan::Domain::InGame::Model

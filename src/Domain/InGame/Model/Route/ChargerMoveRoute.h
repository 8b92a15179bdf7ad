#pragma once

#include <span>
#include <vector>

#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Route/DirectionLine.h"

namespace Vorlan::Domain::InGame::Model {

/// A path over the ground routes. Its points belong to the battle's route list.
using RoutePath = std::vector<const UnitDirectionPoint*>;

/// The way from where a charger stands now, over some route points, to an enemy or to the last of the points. A cheap view for
/// one step; the route search owns the path.
class ChargerMoveRoute {
 public:
  struct Result {
    Model::Position Position;
    Model::DirectionLine DirectionLine;
    bool IsRight = false;
    bool IsComplete = false;
  };

  /// The route search gives at least one point to a route without an enemy; one with neither ends where the charger stands.
  ChargerMoveRoute(const IAllyCharger& charger, std::span<const UnitDirectionPoint* const> routePoints,
                   const EnemyPlacement* enemy)
      : charger_(&charger), points_(routePoints), enemy_(enemy) {}

  [[nodiscard]] std::span<const UnitDirectionPoint* const> RoutePoints() const { return points_; }
  /// In world units.
  [[nodiscard]] float GetDistanceToTarget() const;
  [[nodiscard]] Result GetNextPosition(float moveDistance) const;

 private:
  [[nodiscard]] Vector2 Start() const;
  [[nodiscard]] Result TowardsEnemy(Position from, float moveDistance) const;

  const IAllyCharger* charger_;
  std::span<const UnitDirectionPoint* const> points_;
  const EnemyPlacement* enemy_;
};

}  // namespace Vorlan::Domain::InGame::Model

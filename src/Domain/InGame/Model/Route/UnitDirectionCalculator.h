#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Route/ChargerMoveRoute.h"

namespace Vorlan::Domain::InGame::Model {

/// A ground point and the points one segment away.
struct UnitDirectionPointWithAdjacent {
  const UnitDirectionPoint* Point;
  std::vector<const UnitDirectionPoint*> AdjacentPoints;
};
using AdjacencyList = std::vector<UnitDirectionPointWithAdjacent>;

/// The graph of the ground routes and the chargers' search in it. One per battle, built once the routes are loaded.
/// The search lists every loop-free path, which is exponential in the junctions; so it remembers the paths that it has found.
class UnitDirectionCalculator {
 public:
  explicit UnitDirectionCalculator(const IUnitDirectionsList& directions);

  /// The whole connected group of the point with that label; empty when it lies on no ground route.
  [[nodiscard]] const AdjacencyList& GetUnitDirectionPointWithAdjacent(const DirectionPointLabel& label) const;
  /// The group of the charger's placement point; logs an error when there is none.
  [[nodiscard]] const AdjacencyList& GetUnitDirectionPointWithAdjacent(const IAllyCharger& charger) const;
  [[nodiscard]] bool IsMoveableAllyLine(const DirectionLine& line) const;

  enum class Paths { All, Shortest };

  /// The routes to `target` from both ends of the charger's line that keep within its search range, fewest points first.
  /// `Shortest` keeps only the shortest from each end.
  [[nodiscard]] std::vector<ChargerMoveRoute> GetMoveRoutes(const IAllyCharger& charger, const UnitDirectionPoint& target,
                                                            const EnemyPlacement* enemy, Paths which = Paths::All);
  /// The routes to both ends of the enemy's line.
  [[nodiscard]] std::vector<ChargerMoveRoute> GetMoveRoutesToEnemy(const IAllyCharger& charger, const EnemyPlacement& enemy,
                                                                   Paths which = Paths::All);
  [[nodiscard]] std::vector<ChargerMoveRoute> GetMoveRoutesToOriginPosition(const IAllyCharger& charger,
                                                                            Paths which = Paths::All);

 private:
  struct Node {
    const UnitDirectionPoint* Point;
    AdjacencyList Group;
  };

  struct FoundPaths {
    std::vector<RoutePath> All;
    std::size_t Shortest = 0;
  };

  /// What a charger reaches from one placement point with one search range.
  struct Reach {
    DirectionPointLabel Label;
    Position Origin;
    float Range;
    const AdjacencyList* Group;
    std::map<std::pair<const UnitDirectionPoint*, const UnitDirectionPoint*>, FoundPaths> Found;

    [[nodiscard]] bool Covers(const UnitDirectionPoint& point) const {
      return Distance(Origin.ToVector2(), point.Position()) <= Range;
    }
    [[nodiscard]] FoundPaths Search(const UnitDirectionPoint& start, const UnitDirectionPoint& target) const;
  };

  Reach& ReachOf(const IAllyCharger& charger);
  [[nodiscard]] const UnitDirectionPoint* GroundPoint(const DirectionPointLabel& label) const;
  [[nodiscard]] std::vector<ChargerMoveRoute> RoutesToLine(const IAllyCharger& charger, const DirectionLine& line,
                                                           const EnemyPlacement* enemy, Paths which);

  std::vector<const UnitDirections*> groundRoutes_;
  std::unordered_map<DirectionPointLabel, Node, DirectionPointLabel::Hash> nodes_;
  std::vector<Reach> reaches_;
};

/// Finds a charger's way to an enemy that is on the ground routes and within the search range of the charger's placement point.
class UnitDirectionCalculatorToEnemy {
 public:
  explicit UnitDirectionCalculatorToEnemy(UnitDirectionCalculator& calculator) : calculator_(calculator) {}

  [[nodiscard]] std::vector<ChargerMoveRoute> GetMoveRoutes(
      const IAllyCharger& charger, const EnemyPlacement& enemy,
      UnitDirectionCalculator::Paths which = UnitDirectionCalculator::Paths::All) const;
  [[nodiscard]] bool IsInRangeTarget(const IAllyCharger& charger, const EnemyPlacement& enemy) const;
  /// The first of equally short routes.
  [[nodiscard]] std::optional<ChargerMoveRoute> GetShortestMoveRoute(const IAllyCharger& charger,
                                                                     const EnemyPlacement& enemy) const;
  /// The largest float when there is no route.
  [[nodiscard]] float GetShortestDistance(const IAllyCharger& charger, const EnemyPlacement& enemy) const;

 private:
  UnitDirectionCalculator& calculator_;
};

/// Finds a charger's way back to its placement point.
class UnitDirectionCalculatorToOriginPosition {
 public:
  explicit UnitDirectionCalculatorToOriginPosition(UnitDirectionCalculator& calculator) : calculator_(calculator) {}

  [[nodiscard]] std::vector<ChargerMoveRoute> GetMoveRoutes(const IAllyCharger& charger) const {
    return calculator_.GetMoveRoutesToOriginPosition(charger);
  }
  [[nodiscard]] std::optional<ChargerMoveRoute> GetShortestMoveRoute(const IAllyCharger& charger) const;

 private:
  UnitDirectionCalculator& calculator_;
};

}  // namespace Vorlan::Domain::InGame::Model

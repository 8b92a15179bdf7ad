/*
 * Builds a graph from the ground routes, joined wherever they share a point label, and searches it
 * for the paths a charger can take. The constructor prepares one adjacency list per label;
 * RoutesToLine then pairs the ends of the charger's line with those of the target line and asks a
 * Reach for the paths between them. Reaches are kept by placement label, origin and range, so a
 * repeated query costs a lookup instead of a search. The enemy and origin calculators at the end
 * share this cache through one calculator and choose among its routes.
 */
#include "Domain/InGame/Model/Route/UnitDirectionCalculator.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyCharger.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

using Routes = std::vector<const UnitDirections*>;
using Points = std::vector<const UnitDirectionPoint*>;

// Compares labels and not addresses, because routes that cross each hold their own point object
// for the shared place.
bool Passes(const UnitDirections& route, const DirectionPointLabel& label) {
  return std::ranges::find(route.Points, label, &UnitDirectionPoint::Label) != route.Points.end();
}

const UnitDirectionPoint* Find(const Points& points, const DirectionPointLabel& label) {
  const auto found = std::ranges::find(points, label, &UnitDirectionPoint::Label);
  return found == points.end() ? nullptr : *found;
}

auto FindEntry(auto& list, const DirectionPointLabel& label) {
  return std::ranges::find_if(list, [&](const auto& entry) { return entry.Point->Label() == label; });
}

/// Adds to `group`, depth first, one point for each label that is connected to `point`.
void Collect(const Routes& routes, const UnitDirectionPoint& point, Points& group) {
  // Ends the recursion as well, since the points of one route lead back to each other.
  if (Find(group, point.Label())) return;
  group.push_back(&point);
  for (const auto* route : routes) {
    // A route that holds this label brings in all its points, and through their labels the routes
    // that cross it.
    if (!Passes(*route, point.Label())) continue;
    for (const auto& other : route->Points) Collect(routes, other, group);
  }
}

// Lists a route once by its Id, however many points of the group it passes, in the order in which
// the group reaches it.
Routes RoutesThrough(const Routes& routes, const Points& group) {
  Routes through;
  for (const auto* point : group) {
    for (const auto* route : routes) {
      const bool isNew = std::ranges::find(through, route->Id, &UnitDirections::Id) == through.end();
      if (isNew && Passes(*route, point->Label())) through.push_back(route);
    }
  }
  return through;
}

/// The order of the entries follows the walk from `start`, and decides which of two equally short paths a charger takes.
AdjacencyList BuildGroup(const Routes& routes, const UnitDirectionPoint& start) {
  Points group;
  Collect(routes, start, group);

  AdjacencyList list;
  // Finds or adds the entry for a label. The reference lasts only until the next entry is added,
  // since the vector may then move its entries; link therefore finishes with it before asking for
  // another.
  const auto neighbours = [&](const UnitDirectionPoint& point) -> Points& {
    const auto entry = FindEntry(list, point.Label());
    return entry != list.end() ? entry->AdjacentPoints : list.emplace_back(Find(group, point.Label())).AdjacentPoints;
  };
  const auto link = [&](const UnitDirectionPoint& from, const UnitDirectionPoint& to) {
    // Stores the group's own point for the label, so that a place shared by two routes is one
    // node. A segment that both routes walk is linked once.
    if (auto& adjacent = neighbours(from); !Find(adjacent, to.Label())) adjacent.push_back(Find(group, to.Label()));
  };
  const auto join = [&](const UnitDirectionPoint& a, const UnitDirectionPoint& b) {
    link(a, b);
    link(b, a);
  };
  for (const auto* route : RoutesThrough(routes, group)) {
    // Gives a route of a single point its entry too, as the loop below then joins nothing.
    neighbours(route->Points.front());
    for (int i = 1; i <= route->LastIndex(); ++i) join(route->Point(i - 1), route->Point(i));
    // Closes the loop at its seam, which need not be the first point: with points 0 to 4 and seam
    // 1, point 4 is joined to 1, and 0 stays a lead-in.
    if (IsLoop(route->DirectionType)) join(route->Points.back(), route->Point(route->SeamIndex));
  }
  return list;
}

float Length(const RoutePath& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1]->Position(), path[i]->Position());
  return length;
}

// A line that rests on a point is visited once; a second visit would list the same routes twice.
void ForEachEnd(const DirectionLine& line, const auto& visit) {
  visit(line.Point1());
  if (!line.IsOnPoint()) visit(line.Point2());
}

std::optional<ChargerMoveRoute> Shortest(const std::vector<ChargerMoveRoute>& routes) {
  if (routes.empty()) return std::nullopt;
  return *std::ranges::min_element(routes, {}, &ChargerMoveRoute::GetDistanceToTarget);
}

}  // namespace

// Keeps pointers to the routes and their points, so the directions must outlive the calculator and
// stay where they are. The ground routes are gathered in full before the first group is built,
// because a group may span several of them.
UnitDirectionCalculator::UnitDirectionCalculator(const IUnitDirectionsList& directions) {
  for (const auto& route : directions.Directions()) {
    if (route.IsGround) groundRoutes_.push_back(&route);
  }
  for (const auto* route : groundRoutes_) {
    for (const auto& point : route->Points) {
      // The first point met with a label stands for that label from here on. Each label gets its
      // own list, even inside one group, since the order of entries depends on the start.
      if (!nodes_.contains(point.Label())) nodes_.emplace(point.Label(), Node{&point, BuildGroup(groundRoutes_, point)});
    }
  }
}

const AdjacencyList& UnitDirectionCalculator::GetUnitDirectionPointWithAdjacent(const DirectionPointLabel& label) const {
  // Static, so that the reference returned for an unknown label stays valid.
  static const AdjacencyList None;
  const auto node = nodes_.find(label);
  return node == nodes_.end() ? None : node->second.Group;
}

const AdjacencyList& UnitDirectionCalculator::GetUnitDirectionPointWithAdjacent(const IAllyCharger& charger) const {
  const auto& label = charger.Placement().DirectionPointLabel();
  if (!nodes_.contains(label)) Log::Error("I don't think I'll get there :{}", label.Value());
  return GetUnitDirectionPointWithAdjacent(label);
}

bool UnitDirectionCalculator::IsMoveableAllyLine(const DirectionLine& line) const {
  return std::ranges::any_of(groundRoutes_, [&](const UnitDirections* route) { return line.ExistsInDirections(*route); });
}

std::vector<ChargerMoveRoute> UnitDirectionCalculator::GetMoveRoutes(const IAllyCharger& charger,
                                                                     const UnitDirectionPoint& target,
                                                                     const EnemyPlacement* enemy, Paths which) {
  return RoutesToLine(charger, DirectionLine::CreateOnPoint(target), enemy, which);
}

std::vector<ChargerMoveRoute> UnitDirectionCalculator::GetMoveRoutesToEnemy(const IAllyCharger& charger,
                                                                            const EnemyPlacement& enemy, Paths which) {
  return RoutesToLine(charger, enemy.CurrentDirectionLine(), &enemy, which);
}

std::vector<ChargerMoveRoute> UnitDirectionCalculator::GetMoveRoutesToOriginPosition(const IAllyCharger& charger, Paths which) {
  const auto* origin = GroundPoint(charger.Placement().DirectionPointLabel());
  if (!origin) return {};
  return GetMoveRoutes(charger, *origin, nullptr, which);
}

std::vector<ChargerMoveRoute> UnitDirectionCalculator::RoutesToLine(const IAllyCharger& charger, const DirectionLine& line,
                                                                    const EnemyPlacement* enemy, Paths which) {
  static_cast<void>(GetUnitDirectionPointWithAdjacent(charger));  // Tells of a charger off the ground routes at every search.
  // The reference holds through the loops below because nothing in them adds to reaches_.
  Reach& reach = ReachOf(charger);
  std::vector<ChargerMoveRoute> routes;
  // Two ends on each line make at most four pairs, which is enough for Shortest; All may need
  // more.
  routes.reserve(4);
  ForEachEnd(line, [&](const UnitDirectionPoint& lineEnd) {
    ForEachEnd(charger.CurrentDirectionLine(), [&](const UnitDirectionPoint& chargerEnd) {
      // Swaps the line's ends for the points registered under their labels, so that the same place
      // gives the same cache key whichever route the line was made from.
      const auto* start = GroundPoint(chargerEnd.Label());
      const auto* target = GroundPoint(lineEnd.Label());
      if (!start || !target) return;
      const auto [known, isNew] = reach.Found.try_emplace({start, target});
      // An empty result is stored too, so a pair without a path is not searched again.
      if (isNew) known->second = reach.Search(*start, *target);

      std::span<const RoutePath> paths = known->second.All;
      // The index means nothing for an empty list, hence the check before the one path is cut out.
      if (which == Paths::Shortest && !paths.empty()) paths = paths.subspan(known->second.Shortest, 1);
      for (const auto& path : paths) routes.emplace_back(charger, path, enemy);
    });
  });
  return routes;
}

UnitDirectionCalculator::Reach& UnitDirectionCalculator::ReachOf(const IAllyCharger& charger) {
  const auto& placement = charger.Placement();
  const float range = charger.SearchRange().Value().UnitNum();
  for (auto& reach : reaches_) {
    // The range is part of the key: a charger whose range changes gets a new Reach, and finds the
    // old one again if the range returns. Entries are not removed.
    if (reach.Origin == placement.OriginPosition() && reach.Range == range && reach.Label == placement.DirectionPointLabel())
      return reach;
  }
  return reaches_.emplace_back(placement.DirectionPointLabel(), placement.OriginPosition(), range,
                               &GetUnitDirectionPointWithAdjacent(placement.DirectionPointLabel()));
}

const UnitDirectionPoint* UnitDirectionCalculator::GroundPoint(const DirectionPointLabel& label) const {
  const auto node = nodes_.find(label);
  return node == nodes_.end() ? nullptr : node->second.Point;
}

// Searches breadth first over whole paths. In a square with links A-B, A-C, B-D and C-D, going
// from A to D, the queue runs A; then AB, AC; then ABD, ACD, and both are found. ABD comes first
// if A lists B before C. When start and target share a label, the path is that one point.
UnitDirectionCalculator::FoundPaths UnitDirectionCalculator::Reach::Search(const UnitDirectionPoint& start,
                                                                           const UnitDirectionPoint& target) const {
  FoundPaths found;
  std::deque<RoutePath> open;
  if (Covers(start)) open.push_back({&start});
  for (; !open.empty(); open.pop_front()) {
    // Appending to a deque leaves references to its elements valid, so this path can be copied
    // while the queue grows; a vector would break that.
    const RoutePath& path = open.front();
    if (path.back()->Label() == target.Label()) {
      found.All.push_back(path);
    } else if (const auto entry = FindEntry(*Group, path.back()->Label()); entry != Group->end()) {
      for (const auto* next : entry->AdjacentPoints) {
        // The range is measured from the placement origin to each point, not along the path.
        // Refusing a label already on the path keeps out cycles and makes the search end.
        if (Covers(*next) && !Find(path, next->Label())) open.emplace_back(path).push_back(next);
      }
    }
  }
  // Fewest points need not mean least length: if the first path measures 7 and the second 5, the
  // index is 1. With no paths it is 0.
  found.Shortest = static_cast<std::size_t>(std::ranges::min_element(found.All, {}, Length) - found.All.begin());
  return found;
}

std::vector<ChargerMoveRoute> UnitDirectionCalculatorToEnemy::GetMoveRoutes(const IAllyCharger& charger,
                                                                            const EnemyPlacement& enemy,
                                                                            UnitDirectionCalculator::Paths which) const {
  // Measured from the placement origin, not from where the charger now stands; an enemy exactly at
  // the range still counts.
  if (charger.SearchRange().Value().UnitNum() < charger.Placement().OriginPosition().Distance(enemy.Position().Value()))
    return {};
  if (!calculator_.IsMoveableAllyLine(enemy.CurrentDirectionLine())) return {};
  // On the same line no route point has to be passed, so the path is empty. The result still holds
  // one route, which IsInRangeTarget relies on.
  if (charger.CurrentDirectionLine().IsEqualsOnLine(enemy.CurrentDirectionLine())) return {ChargerMoveRoute(charger, {}, &enemy)};
  return calculator_.GetMoveRoutesToEnemy(charger, enemy, which);
}

// Being near is not enough: a path within the range must exist as well.
bool UnitDirectionCalculatorToEnemy::IsInRangeTarget(const IAllyCharger& charger, const EnemyPlacement& enemy) const {
  return !GetMoveRoutes(charger, enemy, UnitDirectionCalculator::Paths::Shortest).empty();
}

std::optional<ChargerMoveRoute> UnitDirectionCalculatorToEnemy::GetShortestMoveRoute(const IAllyCharger& charger,
                                                                                     const EnemyPlacement& enemy) const {
  return Shortest(GetMoveRoutes(charger, enemy, UnitDirectionCalculator::Paths::Shortest));
}

float UnitDirectionCalculatorToEnemy::GetShortestDistance(const IAllyCharger& charger, const EnemyPlacement& enemy) const {
  const auto route = GetShortestMoveRoute(charger, enemy);
  // Lets an enemy without a route compare as farther than one that can be reached.
  return route ? route->GetDistanceToTarget() : std::numeric_limits<float>::max();
}

// Gives nothing when the placement label is on no ground route or no path back stays within the
// range.
std::optional<ChargerMoveRoute> UnitDirectionCalculatorToOriginPosition::GetShortestMoveRoute(const IAllyCharger& charger) const {
  return Shortest(calculator_.GetMoveRoutesToOriginPosition(charger, UnitDirectionCalculator::Paths::Shortest));
}

}  // namespace Vorlan::Domain::InGame::Model

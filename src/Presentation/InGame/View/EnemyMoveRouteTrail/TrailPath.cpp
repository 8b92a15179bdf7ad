/*
 * Lists in advance the points that a trail passes on a route, with laps and the way back written
 * out, and how often to play them.
 */
#include "Presentation/InGame/View/EnemyMoveRouteTrail/TrailPath.h"

#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

TrailPath TrailPath::Of(const Battle::UnitDirections& route) {
  constexpr int MaxLoopCount = 3;
  TrailPath path;
  const auto visit = [&](int index) {
    path.Points.push_back(route.Point(index).Position3d() - Vector3{0, 0, Service::InGameLayer::Settings::ZOffset / 2});
  };
  const int last = route.LastIndex();

  if (IsLoop(route.DirectionType)) {
    visit(0);
    // With points 0 to 3 and the seam at 1 this adds 1, 2, 3, 1, 2, 3, 1, 2, 3, 1.
    for (int next = 1, arrivals = 0; arrivals <= MaxLoopCount; next = next < last ? next + 1 : route.SeamIndex) {
      visit(next);
      if (next == route.SeamIndex) ++arrivals;
    }
    return path;
  }
  for (int index = 0; index <= last; ++index) visit(index);
  if (IsPingPong(route.DirectionType)) {
    // Starts below the last point so that the turn is not listed twice.
    for (int index = last - 1; index >= 0; --index) visit(index);
  } else {
    path.PlayCount = 2;
  }
  return path;
}

}  // namespace Vorlan::Presentation::InGame::View

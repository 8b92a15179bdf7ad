#pragma once

#include <vector>

#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// How a trail shows a route: a one-way route twice, a loop until its fourth arrival at the seam, a patrol out and back.
struct TrailPath {
  /// The route needs two points.
  static TrailPath Of(const Battle::UnitDirections& route);

  /// In the world, between the road and those who walk it.
  std::vector<Vector3> Points;
  int PlayCount = 1;
};

}  // namespace Vorlan::Presentation::InGame::View

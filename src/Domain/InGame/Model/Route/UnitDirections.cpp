/*
 * Checks routes as they are stored and looks them up by id or point index, so that the seam index
 * of a stored loop or ping-pong route can go straight to `Point`.
 */
#include "Domain/InGame/Model/Route/UnitDirections.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

const UnitDirectionPoint& UnitDirections::Point(int index) const {
  if (index < 0 || index > LastIndex()) Fail("Route {} has no point {}", Id, index);
  return Points[static_cast<std::size_t>(index)];
}

void UnitDirections::Validate() const {
  if (Points.empty()) Fail("Route {} has no points", Id);
  if (!IsLoop(DirectionType) && !IsPingPong(DirectionType)) return;
  // Turning back needs a point before the last one: with four points a ping-pong seam may be 0 to
  // 2, a loop seam 0 to 3. A single point allows only 0.
  const int lastSeam = IsPingPong(DirectionType) ? std::max(0, LastIndex() - 1) : LastIndex();
  if (SeamIndex < 0 || SeamIndex > lastSeam) Fail("Route {} has the seam index {}, outside 0 to {}", Id, SeamIndex, lastSeam);
}

const UnitDirections& IUnitDirectionsList::Get(int id) const {
  const auto route = std::ranges::find(Directions(), id, &UnitDirections::Id);
  if (route == Directions().end()) Fail("指定の経路が見つかりません. id = {}", id);
  return *route;
}

void UnitDirectionsList::Set(std::vector<UnitDirections> directions) {
  for (const auto& route : directions) route.Validate();
  directions_ = std::move(directions);
}

}  // namespace Vorlan::Domain::InGame::Model

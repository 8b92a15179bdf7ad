/*
 * Turns the labelled points of a map and the routes laid over them into the battle model's data. A
 * route stores labels only. Its points are looked up through the enclosing map on each call, and
 * each is then copied with its current world position, so a point's depth has to be settled before
 * the route is converted.
 */
#include "Presentation/InGame/View/Map/Directions.h"

#include "Core/Log.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(DirectionPoint);
VORLAN_COMPONENT(Directions);

Battle::UnitDirectionPoint DirectionPoint::ToModel() const {
  const Vector3 at = Object().Position();
  return {Label(), at.x, at.y, at.z};
}

void DirectionPoint::UpdatePosition() {
  constexpr float ZOffset = Service::InGameLayer::Settings::ZOffset;
  constexpr float HeightPerDepthOnParent = 50;
  Vector3 at = Object().Position();
  // Depth follows height. With ZOffset set aside, a point 2 units above its parent lies 2 / 50 =
  // 0.04 deeper than the parent.
  at.z = parent_ ? (at.y - parent_->Position().y) / HeightPerDepthOnParent + (parent_->Position().z - ZOffset) : at.y * ZOffset;
  Object().SetPosition(at);
}

std::vector<DirectionPoint*> Directions::Points() const {
  const Map& map = Map::Of(Object());
  std::vector<DirectionPoint*> points;
  for (const std::string& label : *labels_) {
    points.push_back(map.TryGetDirectionPointByLabel(label));
    if (!points.back()) Fail("Route {} passes \"{}\", which is no point of the map.", Id(), label);
  }
  return points;
}

Battle::UnitDirections Directions::ToModel() const {
  Battle::UnitDirections route{.Id = id_, .DirectionType = directionType_, .SeamIndex = seamIndex_, .IsGround = isGround_};
  for (const DirectionPoint* point : Points()) route.Points.push_back(point->ToModel());
  return route;
}

}  // namespace Vorlan::Presentation::InGame::View

/*
 * Serves as the hub through which parts of a battle map find each other and get their depth. Parts
 * climb to the map with Of, and look-ups by id or label then search the objects below it.
 * Placement points and labelled points are cached at first use, while routes and bases are
 * searched anew on each call. The depth of a unit on a route comes from the two labelled points at
 * the ends of its line.
 */
#include "Presentation/InGame/View/Map/Map.h"

#include "Core/Log.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Engine/Graphics/Screen.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(Map);

Map& Map::Of(const Engine::SceneObject& part) {
  Map* map = part.GetComponentInParent<Map>();
  if (!map) Fail("{} is no part of a map.", part.Path());
  return *map;
}

Routine Map::InitializeAsync(std::vector<Engine::Camera*> cameras) {
  mapCameraSetter_->Set(Engine::Screen::Aspect(), std::move(cameras));
  co_await Next(Loop().After());
}

const std::vector<IAllyPosition*>& Map::GetAllyPositions() const {
  // An empty list counts as not yet filled, so a map without active placement points searches
  // again on each call.
  if (allyPositions_.empty()) allyPositions_ = Object().GetComponentsInChildren<IAllyPosition>();
  return allyPositions_;
}

IAllyPosition* Map::GetAllyPosition(Battle::PositionId id) const {
  const auto found = std::ranges::find(GetAllyPositions(), id.Value(), &IAllyPosition::Id);
  // The end of the member can be compared here because GetAllyPositions returns a reference to
  // that same vector.
  return found == allyPositions_.end() ? nullptr : *found;
}

std::vector<AllyBase*> Map::GetAllyBases() const { return allyBasesParent_->GetComponentsInChildren<AllyBase>(); }

std::vector<Directions*> Map::DirectionsList() const {
  return Object().GetComponentsInChildren<Directions>(Engine::Inactive::Include);
}

Directions* Map::GetDirectionById(int id) const {
  const std::vector<Directions*> routes = DirectionsList();
  const auto found = std::ranges::find(routes, id, &Directions::Id);
  return found == routes.end() ? nullptr : *found;
}

DirectionPoint* Map::TryGetDirectionPointByLabel(const std::string& label) const {
  if (directionPoints_.empty()) {
    for (auto* point : Object().GetComponentsInChildren<DirectionPoint>(Engine::Inactive::Include)) {
      // If two points share a label, emplace keeps the one found first.
      directionPoints_.emplace(point->Label(), point);
    }
  }
  const auto found = directionPoints_.find(label);
  return found == directionPoints_.end() ? nullptr : found->second;
}

Vector3 Map::CalculatePosition(const Battle::IDirectionLine& line, Battle::Position position) const {
  constexpr float ZOffset = Service::InGameLayer::Settings::ZOffset;
  const Vector2 at = position.ToVector2();
  const DirectionPoint* first = TryGetDirectionPointByLabel(line.Point1().Label().Value());
  const DirectionPoint* second = TryGetDirectionPointByLabel(line.Point2().Label().Value());
  // Without both ends there is no stretch to follow, so the depth comes from height alone, as for
  // a point without a parent.
  if (!first || !second) return Vector3::From(at, at.y * ZOffset);

  const Vector3 from = first->Object().Position();
  const Vector3 to = second->Object().Position();
  const float length = Distance(from.XY(), to.XY());
  // Two points at the same place would divide by zero; the first one's depth is used then.
  // Otherwise, with depths 1 and 3 and a unit a quarter of the way along, the result is 1.5 less
  // ZOffset. Past the second point the ratio exceeds 1 and the depth goes on along the same slope.
  const float ratio = length > 0 ? Distance(from.XY(), at) / length : 0;
  return Vector3::From(at, LerpUnclamped(from.z, to.z, ratio) - ZOffset);
}

void Map::PrefetchScenery(float orthographicSize, const Rect& view) const {
  const Engine::SpritePtr sprite = scenery_ ? scenery_->GetSprite() : nullptr;
  const Rect bounds = scenery_ ? scenery_->Bounds() : Rect{};
  if (!Engine::PicturesAhead::HasWindow(GetStage()) || !sprite || orthographicSize <= 0 || sprite->Size().x <= 0 ||
      sprite->Size().y <= 0 || bounds.IsEmpty())
    return;
  // As its renderer scales it: screen pixels to the world's unit, times the world's units to the sprite's.
  const float pixels = static_cast<float>(Engine::Screen::Height()) / (2 * orthographicSize);
  // With a screen 1080 pixels high and an orthographic size of 5, a world unit covers 108 pixels.
  // Scenery 20 units wide from a sprite of width 1000 is then stretched by 20 * 108 / 1000 = 2.16.
  const Vector2 stretch = bounds.Size() * pixels / sprite->Size();
  // The view is passed on as fractions of the scenery's bounds, counted from their minimum corner.
  const Vector2 from = (view.Min() - bounds.Min()) / bounds.Size();
  Engine::PicturesAhead(GetStage())
      .Prefetch(*sprite, std::max(stretch.x, stretch.y),
                {from.x, from.y, view.width / bounds.width, view.height / bounds.height});
}

void Map::HideCostView() {
  for (IAllyPosition* position : GetAllyPositions()) position->EndShowRelocatable();
}

}  // namespace Vorlan::Presentation::InGame::View

#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Domain/InGame/Model/Route/DirectionLine.h"
#include "Presentation/InGame/View/Map/AllyBase.h"
#include "Presentation/InGame/View/Map/AllyPosition.h"
#include "Presentation/InGame/View/Map/Directions.h"
#include "Presentation/InGame/View/Map/MapCameraSetter.h"

namespace Vorlan::Presentation::InGame::View {

/// The root of a battle map. It finds the map's parts, and gives a depth to the model's flat positions.
class Map final : public Engine::Component {
 public:
  static constexpr float BaseAspect = MapCameraSetter::BaseAspect;

  /// The map that `part` belongs to; fails when there is none.
  static Map& Of(const Engine::SceneObject& part);

  /// Fits the battle's camera and `cameras` to the map, and gives them a frame to follow.
  Routine InitializeAsync(std::vector<Engine::Camera*> cameras);
  void SetMapCamera(float aspect) { mapCameraSetter_->Set(aspect); }
  [[nodiscard]] Rect MapBgBounds() const { return mapCameraSetter_->MapBgBounds(); }
  /// Has the scenery's picture rasterised aside for a camera of `orthographicSize` that will soon show `view` of it (in the
  /// world) closer than the battle's own camera, so that the frame where it first does so does not wait for those pixels.
  void PrefetchScenery(float orthographicSize, const Rect& view) const;

  /// Those that were active at the first call.
  [[nodiscard]] const std::vector<IAllyPosition*>& GetAllyPositions() const;
  /// Null for an unknown id, as in the other look-ups.
  [[nodiscard]] IAllyPosition* GetAllyPosition(Battle::PositionId id) const;
  [[nodiscard]] std::vector<AllyBase*> GetAllyBases() const;
  [[nodiscard]] std::vector<Directions*> DirectionsList() const;
  [[nodiscard]] Directions* GetDirectionById(int id) const;
  [[nodiscard]] DirectionPoint* TryGetDirectionPointByLabel(const std::string& label) const;

  /// Where a unit that is on `line` is drawn: just in front of that stretch of the road.
  [[nodiscard]] Vector3 CalculatePosition(const Battle::IDirectionLine& line, Battle::Position position) const;
  void HideCostView();

 private:
  Engine::Ref<MapCameraSetter> mapCameraSetter_{this, "mapCameraSetter"};
  Engine::Ref<Engine::SceneObject> allyBasesParent_{this, "bases"};
  Engine::OptionalRef<Engine::SpriteRenderer> scenery_{this, "scenery"};
  // Filled at the first use, since the parts wake before their map.
  mutable std::unordered_map<std::string, DirectionPoint*> directionPoints_;
  mutable std::vector<IAllyPosition*> allyPositions_;
};

}  // namespace Vorlan::Presentation::InGame::View

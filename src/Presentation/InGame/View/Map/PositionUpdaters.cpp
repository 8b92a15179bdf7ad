#include "Engine/Input/Collider.h"
#include "Presentation/InGame/Service/InGameLayer.h"
#include "Presentation/InGame/View/Map/Map.h"

// These put the parts of a map in their place and drawing order, once, as the map is made.
namespace Vorlan::Presentation::InGame::View {
namespace {

using namespace Engine;
using Service::InGameLayer;
using Service::InGameLayerType;
using Service::SetRendererLayer;

/// An unknown label leaves it where it is.
void MoveOntoPoint(SceneObject& part, const std::string& label) {
  DirectionPoint* point = Map::Of(part).TryGetDirectionPointByLabel(label);
  if (!point) return;
  point->UpdatePosition();
  part.SetPosition(point->Object().Position());
}

class AllyBasePositionUpdater final : public Component {
  void Awake() override {
    SetRendererLayer(Object(), InGameLayer::AllyPosition);
    MoveOntoPoint(Object(), Object().Require<AllyBase>().Label());
  }
};

class AllyPositionPositionUpdater final : public Component {
  void Awake() override {
    SetRendererLayer(Object(), InGameLayer::AllyPosition);
    SetRendererLayer(*costView_, InGameLayer::AllyPositionCost);
    collider_->SetSortingOrder(InGameLayer::AllyPositionTapCollider);
    MoveOntoPoint(Object(), Object().Require<AllyPositionBase>().Label());
  }

  Ref<Collider> collider_{this, "activeIconCollider"};
  Ref<SceneObject> costView_{this, "costView"};
};

class StageObjectPositionUpdater final : public Component {
  /// Only the map-effect camera draws it.
  static constexpr int MapEffectObjectLayer = 11;

  void Awake() override {
    const Vector2 at = Object().Position().XY();
    Object().SetPosition(Vector3::From(at, at.y * InGameLayer::Settings::ZOffset));
    Object().Require<SpriteRenderer>().SetSortingOrder(InGameLayer::GetLayer(layer_));
    Object().SetLayer(*layer_ == InGameLayerType::MapEffect ? MapEffectObjectLayer : 0);
  }

  Field<InGameLayerType> layer_{this, "stageLayer", InGameLayerType::StageObject};
};

/// Stacks the parts of a placement point, which share one sorting order; the lower number is in front.
class AllyPositionOrderInHierarchy final : public Component {
  static constexpr float DepthStep = 0.00001f;

  void Awake() override {
    Object().SetLocalPosition(Vector3::From(Object().LocalPosition().XY(), static_cast<float>(*order_) * DepthStep));
  }

  Field<int> order_{this, "orderInHierarchy"};
};

}  // namespace

VORLAN_COMPONENT(AllyBase);
VORLAN_COMPONENT(AllyBasePositionUpdater);
VORLAN_COMPONENT(AllyPositionPositionUpdater);
VORLAN_COMPONENT(StageObjectPositionUpdater);
VORLAN_COMPONENT(AllyPositionOrderInHierarchy);

}  // namespace Vorlan::Presentation::InGame::View

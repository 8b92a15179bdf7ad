#include "Presentation/InGame/View/Overhead.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(Overhead);

void Overhead::Awake() { home_ = Object().LocalPosition(); }

void Overhead::LateUpdate() {
  float drop = 0;
  const Engine::Camera* camera = nullptr;
  std::optional<Rect> shown;
  for (const IFieldCover* cover : covers_) {
    const auto covered = cover->CoveredRect();
    if (!covered) continue;
    if (!camera) {
      camera = Engine::Camera::Main();
      if (!camera) break;
      shown = ShownBounds();
      // Measured at its own place, so that it neither creeps down nor shakes from frame to frame.
      if (shown) shown->y += HomeInWorld().y - Object().Position().y;
    }
    if (!shown) break;
    const Rect rect = camera->WorldToScreen().Inverse().Bounds(*covered);
    const Rect reach{rect.x, rect.y - *gap_, rect.width, rect.height + *gap_};
    if (shown->Overlaps(reach)) drop = std::max(drop, shown->Max().y - reach.y);
  }
  if (drop == drop_) return;
  drop_ = drop;
  Object().SetLocalPosition(home_);
  if (drop == 0) return;
  const Vector3 at = Object().Position();
  Object().SetPosition({at.x, at.y - drop, at.z});
}

Vector2 Overhead::HomeInWorld() const {
  const Engine::SceneObject* parent = Object().Parent();
  return parent ? parent->LocalToWorld() * home_.XY() : home_.XY();
}

std::optional<Rect> Overhead::ShownBounds() const {
  std::optional<Rect> bounds;
  Object().ForEach([&bounds](Engine::SceneObject& object) {
    const auto* picture = object.GetComponent<Engine::SpriteRenderer>();
    if (!picture || !picture->Enabled() || picture->Alpha() <= 0 || !picture->GetSprite()) return;
    const Rect rect = picture->Bounds();
    if (rect.IsEmpty()) return;
    bounds = bounds ? bounds->Union(rect) : rect;
  });
  return bounds;
}

}  // namespace Vorlan::Presentation::InGame::View

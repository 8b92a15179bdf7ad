/*
 * Tests rounded upright boxes against each other in world space, for overlap events as well as
 * pointer hits. Update and Cast both go through WorldShape and Touches, and touching_ carries one
 * Update's findings to the next.
 */
#include "Engine/Input/Collider.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(Collider);

bool Collider::Shape::Touches(const Shape& other) const {
  const Vector2 before = other.core.Min() - core.Max();
  const Vector2 after = core.Min() - other.core.Max();
  const Vector2 gap{std::max({before.x, after.x, 0.0F}), std::max({before.y, after.y, 0.0F})};
  // Gaps of 3 across and 4 up make a distance of 5, so radii adding up to 5 touch. An axis on
  // which the cores overlap counts as 0.
  return gap.Magnitude() <= radius + other.radius;
}

Collider::Shape Collider::WorldShape() const {
  const Affine toWorld = Object().LocalToWorld();
  const Vector2 scale = toWorld.Scale();
  // A turned box grows to its upright bounds; uneven scaling takes the larger factor for the
  // radius.
  return {toWorld.Bounds(Rect::FromCenter(offset_, box_)), radius_ * std::max(scale.x, scale.y)};
}

void Collider::Update() {
  if (entered_.SubscriberCount() + exited_.SubscriberCount() == 0) return;
  const Shape shape = WorldShape();
  std::vector<Handle<Collider>> now;
  for (Collider* other : GetStage().FindComponents<Collider>()) {
    if (other != this && other->IsActiveAndEnabled() && shape.Touches(other->WorldShape())) now.emplace_back(other);
  }

  const auto publishMissing = [](const auto& these, const auto& those, Subject<Collider*>& subject) {
    for (const Handle<Collider>& other : these) {
      if (other && std::find(those.begin(), those.end(), other) == those.end()) subject.OnNext(other.Get());
    }
  };
  // Stored before anyone is told, with local copies to loop over, so subscribers cannot disturb
  // the comparison.
  const auto before = std::exchange(touching_, now);
  publishMissing(before, now, exited_);
  publishMissing(now, before, entered_);
}

void Collider::Cast(Vector2 screenPoint, std::vector<RaycastHit>& hits) {
  if (!IsActiveAndEnabled() || !raycast_) return;
  const Camera* camera = Camera::Main();
  if (camera && WorldShape().Touches({Rect::FromCenter(camera->ScreenToWorldPoint(screenPoint), {})}))
    hits.push_back({Object(), order_});
}

Raycaster::Rank Collider::GetRank() const { return {.sortingOrder = order_, .nearness = -Object().Position().z}; }

}  // namespace Vorlan::Engine

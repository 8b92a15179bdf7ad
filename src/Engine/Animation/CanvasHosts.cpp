/*
 * Puts a skeleton or particle systems into the canvas's draw list, with the canvas's own transform
 * and colour.
 */
#include "Engine/Animation/CanvasHosts.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(SkeletonGraphic);
VORLAN_COMPONENT(UiParticle);

void SkeletonGraphic::Draw(DrawList& list, const Rect&, const Paint& paint) {
  Object().Require<Skeleton>().DrawParts(list, paint);
}

void SkeletonGraphic::OnDisable() {
  RasterStore* const cache = PicturesOf(Object());
  const auto* skeleton = Object().GetComponent<Skeleton>();
  if (!cache || !*transient_ || !skeleton) return;
  for (const SpritePtr& part : skeleton->PartsCut()) RasterUpkeep::LetGo(*cache, *part);
}

void UiParticle::Draw(DrawList& list, const Rect&, const Paint& paint) {
  // Undoing this object's world matrix leaves the step from world to screen, so that systems on
  // child objects can apply their own matrices.
  const Affine worldToScreen = paint.transform * Object().LocalToWorld().Inverse();
  for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
    // A system below a nested UiParticle is left to that one; otherwise it would be drawn twice.
    if (system->Object().GetComponentInParent<UiParticle>() != this) continue;
    system->DrawAt(list, worldToScreen * system->Object().LocalToWorld(), paint.color);
  }
}

}  // namespace Vorlan::Engine

/*
 * Draws a scene object's picture by taking its pixels to world units and then to the screen;
 * rehearsing runs the same drawing, so that rasters are readied at the scale the camera currently
 * gives.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Engine {

void Renderer::Draw(DrawList& list, const Affine& worldToScreen) {
  float opacity = 1;
  // Starts at the object itself, and fades multiply: groups at 0.5 and 0.4 leave 0.2.
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    if (const auto* group = object->GetComponent<CanvasGroup>()) opacity *= group->Alpha();
  }
  DrawAt(list, worldToScreen * PixelsToWorld(), Color::White().WithAlpha(opacity));
}

void Renderer::DrawAt(DrawList& list, const Affine& pixelsToScreen, const Color& tint) {
  Render(list, {.transform = pixelsToScreen, .color = *color_ * tint, .blend = blend_, .moving = true});
}

void Renderer::Prefetch(const Stage* stage) {
  // `stage` counts only while the object is on none.
  RasterStore* const cache = stage && !Object().GetStage() ? stage->Pictures() : PicturesOf(Object());
  const Camera* const camera = Camera::Main();
  if (!cache || !camera) return;
  // Discarded on return; only what the cache readied remains.
  DrawList rehearsal(*cache, Screen::Size());
  RasterUpkeep::Rehearse(*cache, [&] { Draw(rehearsal, camera->WorldToScreen()); }, true);
}

// Scaling applies first: at 100 pixels per unit, 250 pixels become 2.5 units before the object's
// own transform.
Affine Renderer::PixelsToWorld() const { return Object().LocalToWorld() * Affine::Scaling(Vector2{1, 1} / PixelsPerUnit); }

}  // namespace Vorlan::Engine

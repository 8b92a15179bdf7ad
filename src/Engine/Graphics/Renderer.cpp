#include "Engine/Graphics/Renderer.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

void Renderer::Draw(DrawList& list, const Affine& worldToScreen) { DrawAt(list, worldToScreen * PixelsToWorld()); }

void Renderer::DrawAt(DrawList& list, const Affine& pixelsToScreen, const Color& tint) {
  Render(list, {.transform = pixelsToScreen, .color = *color_ * tint, .blend = blend_, .moving = true});
}

Affine Renderer::PixelsToWorld() const { return Object().LocalToWorld() * Affine::Scaling(Vector2{1, 1} / PixelsPerUnit); }

}  // namespace Vorlan::Engine

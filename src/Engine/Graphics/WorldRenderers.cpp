/*
 * Draws sprites, rich text and lines into a draw list from the fields that markup or setters fill.
 * Geometry is worked out in art pixels around the object, and `PixelsToWorld` carries the same
 * rectangles into the world for the bounds. The renderers store none of it, so a changed field
 * counts from the next call.
 */
#include "Engine/Graphics/WorldRenderers.h"

#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(SpriteRenderer);
VORLAN_COMPONENT(TextRenderer);
VORLAN_COMPONENT(LineRenderer);

Vector2 SpriteRenderer::Size() const { return size_->value_or(GetSprite() ? GetSprite()->Size() / PixelsPerUnit : Vector2{}); }

Rect SpriteRenderer::Frame() const {
  const Vector2 size = Size() * PixelsPerUnit;
  // Puts the pivot at the origin: 100 by 40 pixels with the pivot at (0.5, 0) run from (-50, 0) to
  // (50, 40).
  const Vector2 corner = -size * (GetSprite() ? GetSprite()->Pivot() : Vector2{0.5f, 0.5f});
  return Rect::FromMinMax(corner, corner + size);
}

void SpriteRenderer::Render(DrawList& list, const Paint& paint) {
  if (!GetSprite()) return;
  // Tests that a size is set, not that it differs from the sprite's own.
  if (*size_ && GetSprite()->Border() != SpriteBorder{}) {
    list.DrawSlicedSprite(*GetSprite(), Frame(), paint);
  } else {
    list.DrawSprite(*GetSprite(), Frame(), paint);
  }
}

void SpriteRenderer::OnDisable() {
  Renderer::OnDisable();
  if (RasterStore* cache = PicturesOf(Object()); cache && *transient_ && GetSprite()) RasterUpkeep::LetGo(*cache, *GetSprite());
}

void TextRenderer::SetOutline(const Color& color, float width) {
  outline_ = color;
  outlineWidth_ = width;
}

std::shared_ptr<const TextLayout> TextRenderer::Typeset() const {
  return TextLayout::Create(*text_, {.size = fontSize_, .weight = weight_, .align = align_});
}

Rect TextRenderer::Bounds() const {
  const auto layout = Typeset();
  const Vector2 topLeft = layout->Origin({});
  // The origin is the top edge and y points up, so a top of 10 and a height of 30 give a lower
  // edge of -20.
  return PixelsToWorld().Bounds({topLeft.x, topLeft.y - layout->Size().y, layout->Size().x, layout->Size().y});
}

// The colour is the ink's and not the paint's, so that it tints neither the outline nor tagged stretches.
void TextRenderer::Render(DrawList& list, const Paint& paint) {
  Paint untinted = paint;
  untinted.color = Color::White();
  list.DrawText(*Typeset(), {.color = paint.color, .outline = outline_, .outlineWidth = outlineWidth_}, {}, untinted);
}

void LineRenderer::Render(DrawList& list, const Paint& paint) {
  std::vector<LinePoint> line;
  // Points go from units to pixels; the width is in pixels already.
  for (const Vector2 point : *points_) line.push_back({point * PixelsPerUnit, width_});
  list.DrawLine(line, paint);
}

}  // namespace Vorlan::Engine

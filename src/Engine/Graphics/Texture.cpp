/*
 * Turns a picture's points into texture coordinates and takes over its measured ink.
 */
#include "Engine/Graphics/Texture.h"

namespace Vorlan::Engine {

Vector2 TextureRegion::UvAt(Vector2 point) const {
  // Picture y runs up but texture y down, so the area's top edge gets `uv.y`.
  return {uv.x + (point.x - area.x) / area.width * uv.width, uv.y + (1 - (point.y - area.y) / area.height) * uv.height};
}

void TextureRegion::SetInk(const Ink& measured) {
  ink = measured.outlines;
  faint = measured.faint;
  opaque = measured.opaque;
}

}  // namespace Vorlan::Engine

/*
 * Draws rounded masks from each pixel's signed distance to the outline, negative inside, which
 * becomes its alpha. Equal shapes share a cached mask. The raster and the measure of its ink use
 * the same scale cap, margin and ring width, and have to stay in step.
 */
#include "Engine/Graphics/Panel.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Vorlan::Engine {
namespace {

/// A panel whose radius is animated asks for ever new masks; starting afresh at this many bounds them.
constexpr std::size_t MaxMasks = 256;

// Full at a distance of -0.5 pixels, half at 0, none from 0.5 on.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Needs a `blur` above 0: with 8, it eases from full at -8 through half at 0 to none at 8.
float Fade(float distance, float blur) {
  const float t = std::clamp(0.5f - distance / (2 * blur), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

std::shared_ptr<const PanelMask> PanelMask::Of(Shape shape) {
  static std::map<Shape, std::shared_ptr<const PanelMask>> masks;
  // Masks held elsewhere outlive this. It has to come before the lookup, whose reference it would
  // leave dangling.
  if (masks.size() > MaxMasks) masks.clear();
  auto& mask = masks[shape];
  if (!mask) mask = std::make_shared<PanelMask>(shape);
  return mask;
}

float PanelMask::Corner() const { return std::max(shape_.radius, shape_.ringWidth + 2) + shape_.blur; }

float PanelMask::RasterScale(float scale) const { return std::min(scale, Bitmap::MaxSide / 4.0f / (Corner() + shape_.blur)); }

float PanelMask::Margin(float scale) const { return std::ceil(shape_.blur * scale) + 1; }

// At least one whole pixel, even without a ring, so callers test `ringWidth` first.
float PanelMask::Ring(float scale) const { return std::max(1.0f, std::round(shape_.ringWidth * scale)); }

float PanelMask::SideInk(float scale) const {
  scale = RasterScale(scale);
  const float margin = Margin(scale);
  if (shape_.ringWidth <= 0 || shape_.blur > 0) return (margin + std::ceil(Corner() * scale) + 1) / scale;
  // A pixel whose centre lies half a pixel inside the ring is clear, and so is all that filtering reads beyond the next.
  return (margin + Ring(scale) + 1) / scale;
}

Raster PanelMask::Rasterise(float scale) const {
  scale = RasterScale(scale);
  const float margin = Margin(scale);
  const float half = std::ceil(Corner() * scale) + 1;
  const float radius = shape_.radius * scale;
  const float ring = Ring(scale);
  const int side = static_cast<int>(2 * (half + margin));

  const float length = static_cast<float>(side) / scale;
  Raster raster{Bitmap(side, side), {-margin / scale, -margin / scale, length, length}};
  // How far a pixel's centre lies outside the square core that the corners are rounded about,
  // along one axis: with `half` 11, `margin` 1 and `radius` 10, pixel 0 gives 10.5, half a pixel
  // outside the shape.
  const auto beyondCore = [&](int pixel) { return std::abs(static_cast<float>(pixel) + 0.5f - half - margin) - (half - radius); };
  auto pixel = raster.bitmap.pixels.begin();
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const float x = beyondCore(column);
      const float y = beyondCore(row);
      const float distance = (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - radius;
      float alpha = shape_.blur > 0 ? Fade(distance, shape_.blur * scale) : Coverage(distance);
      // Takes away the same shape moved in by the ring: without blur, a ring of 3 is full at -2.5
      // and clear at -3.5.
      if (shape_.ringWidth > 0) alpha -= Coverage(distance + ring);
      *pixel++ = static_cast<std::uint32_t>(std::lround(alpha * 255)) * 0x01010101u;
    }
  }
  return raster;
}

}  // namespace Vorlan::Engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Math.h"

namespace Vorlan::Engine {

/// Pixels as 0xAARRGGBB with premultiplied alpha, top row first, without padding.
struct Bitmap {
  /// The longest side that every graphics device takes, less the border that the texture cache adds.
  static constexpr int MaxSide = 4094;

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  [[nodiscard]] Color At(int x, int y) const;
};

/// A picture turned into pixels, and the area of the picture's own space (y up) that they cover.
struct Raster {
  Bitmap bitmap;
  Rect area;
};

/// Anything that the texture cache can turn into pixels: a sprite, a glyph, a panel's corner. Immutable and shared; its
/// textures are released after the last owner lets go.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  virtual ~Picture() = default;

  /// Draws the picture at about `scale` pixels to its unit.
  [[nodiscard]] virtual Raster Rasterise(float scale) const = 0;

  /// False when the pixels are the same at any scale.
  [[nodiscard]] virtual bool IsScalable() const { return true; }

  /// Whether `Rasterise` may run on another thread while this one draws.
  [[nodiscard]] virtual bool CanRasteriseAside() const { return false; }
};

}  // namespace Vorlan::Engine

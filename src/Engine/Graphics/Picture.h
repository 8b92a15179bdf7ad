#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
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

/// Whole pixels from the top left of a bitmap.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  [[nodiscard]] PixelRect Intersection(const PixelRect& other) const;

  bool operator==(const PixelRect&) const = default;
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

  /// The most pixels to its unit worth making. A picture without fine detail, such as a soft glow, looks the same magnified from
  /// a raster of this scale when it is drawn larger, and that raster costs a fraction of the time and memory.
  [[nodiscard]] virtual float MostScale() const { return std::numeric_limits<float>::infinity(); }

  /// Whether `Rasterise` may run on another thread while this one draws.
  [[nodiscard]] virtual bool CanRasteriseAside() const { return false; }
  /// Tells the picture that pixels of it are to be made aside, until the answer goes once they are made: a drawing whose pixels
  /// have only been made so lets go then of what it keeps to make them, many times its own size, as pixels readied ahead are
  /// seldom followed by more.
  [[nodiscard]] virtual std::shared_ptr<const void> MakingAside() const { return nullptr; }

  /// The width and height of what `Rasterise(scale)` makes, for a picture that can also make any window of it alone; none for
  /// others. Cheap: it is asked whenever a picture is drawn.
  [[nodiscard]] virtual std::optional<PixelRect> RasterBounds(float /*scale*/) const { return std::nullopt; }
  /// Those pixels of what `Rasterise(scale)` makes that lie in `window`, the same as there in the whole. Only for a picture with
  /// `RasterBounds`, and for a window inside them.
  [[nodiscard]] virtual Bitmap RasteriseWindow(float scale, const PixelRect& window) const;
  /// A picture that is drawn in this one's stead where a rectangle shows more than this one holds, such as a drawing with what
  /// it draws past its edges. The texture cache answers what it is asked of this picture for that one too.
  [[nodiscard]] virtual const Picture* Wider() const { return nullptr; }
};

}  // namespace Vorlan::Engine

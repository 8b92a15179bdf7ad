/*
 * Reads single pixels back as colours, intersects pixel rectangles, and gives pictures a default
 * for windows that only fails.
 */
#include "Engine/Graphics/Picture.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Engine {

// Undoes the premultiplied alpha: 0x80400000 gives a red of 64 / 128 = 0.5. Clear pixels return
// early, as they would divide by zero.
Color Bitmap::At(int x, int y) const {
  const std::uint32_t pixel = pixels.at(static_cast<std::size_t>(y) * width + x);
  const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
  const float alpha = channel(24);
  if (alpha == 0) return {0, 0, 0, 0};
  return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  // Rectangles apart give a size of 0, not a negative one.
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

Bitmap Picture::RasteriseWindow(float /*scale*/, const PixelRect& /*window*/) const {
  Fail("This picture cannot make a window of its pixels alone.");
}

}  // namespace Vorlan::Engine

#include "Engine/Graphics/Picture.h"

namespace Vorlan::Engine {

Color Bitmap::At(int x, int y) const {
  const std::uint32_t pixel = pixels.at(static_cast<std::size_t>(y) * width + x);
  const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
  const float alpha = channel(24);
  if (alpha == 0) return {0, 0, 0, 0};
  return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

}  // namespace Vorlan::Engine

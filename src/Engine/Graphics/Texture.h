#pragma once

#include <cmath>
#include <memory>

#include "Engine/Graphics/InkOutline.h"
#include "Engine/Graphics/Picture.h"

namespace Vorlan::Engine {

/// Pixels in the graphics device's memory.
class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height) {}
  virtual ~Texture() = default;
  virtual void Upload(int x, int y, const Bitmap& bitmap) = 0;

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }

 private:
  int width_;
  int height_;
};

class ITextureFactory {
 public:
  virtual ~ITextureFactory() = default;
  virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
};

/// Texels that were uploaded, in the texels of their texture from its top left.
struct TextureChange {
  const Texture* texture = nullptr;
  PixelRect texels;
};

/// Whether two scales of a raster are the same but for rounding.
[[nodiscard]] inline bool IsSameScale(float made, float wanted) { return std::abs(made - wanted) <= wanted * 0.002f; }

/// Where a picture lies in a texture, and where in it the picture has ink.
struct TextureRegion {
  const Texture* texture = nullptr;
  Rect uv;    ///< From the texture's top left.
  Rect area;  ///< What it shows, in the picture's own space.
  /// As `Ink::outlines`, in shares of `area`.
  Ink::Outlines ink;
  /// As `Ink::faint`, in shares of `area`.
  Ink::FaintBoxes faint{{{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}};
  bool opaque = false;  ///< Whether every pixel hides what lies beneath.
  float scale = 0;

  [[nodiscard]] bool HasScale(float wanted) const { return IsSameScale(scale, wanted); }
  /// The texture coordinates of a point of the picture.
  [[nodiscard]] Vector2 UvAt(Vector2 point) const;
  /// Takes the measure of the ink of its pixels.
  void SetInk(const Ink& measured);
};

}  // namespace Vorlan::Engine

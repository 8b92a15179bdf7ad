/*
 * Makes sprites from encoded bytes or ready pixels, and answers how opaque one is at a point. PNG
 * bytes are decoded and go through FromPixels, which checks them and wraps them in a sprite of
 * fixed pixels; other bytes are read as SVG. The mask for hit tests is made at the first query
 * that needs it and then kept.
 */
#include "Engine/Graphics/Sprite.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/Graphics/Png.h"

namespace Vorlan::Engine {
namespace {

constexpr float HitMaskSide = 128;

class BitmapSprite final : public Sprite {
 public:
  BitmapSprite(std::string name, Bitmap bitmap, float density)
      : Sprite(std::move(name), {static_cast<float>(bitmap.width) / density, static_cast<float>(bitmap.height) / density}),
        bitmap_(std::move(bitmap)) {}

  [[nodiscard]] Raster Rasterise(float) const override { return {bitmap_, {0, 0, Size().x, Size().y}}; }
  [[nodiscard]] bool IsScalable() const override { return false; }

 private:
  Bitmap bitmap_;
};

}  // namespace

Sprite::Sprite(std::string name, Vector2 size, Vector2 pivot, SpriteBorder border)
    : name_(std::move(name)), size_(size), pivot_(pivot), border_(border) {}

SpritePtr Sprite::FromPng(std::string name, std::string_view bytes) {
  Bitmap bitmap = Png::Decode(name, bytes);
  return FromPixels(std::move(name), std::move(bitmap));
}

SpritePtr Sprite::Decode(std::string name, std::string_view bytes, const SpriteParameters& parameters) {
  return Png::HasSignature(bytes) ? FromPng(std::move(name), bytes) : FromSvg(std::move(name), bytes, parameters);
}

SpritePtr Sprite::FromPixels(std::string name, Bitmap bitmap, float density) {
  // The sides are checked first, so the cast cannot wrap, and the product is taken in
  // `std::size_t` rather than `int`.
  if (std::min(bitmap.width, bitmap.height) < 1 || std::max(bitmap.width, bitmap.height) > Bitmap::MaxSide ||
      bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height) {
    Fail("{}: {} pixels make no sprite of {}x{}", name, bitmap.pixels.size(), bitmap.width, bitmap.height);
  }
  return std::make_shared<BitmapSprite>(std::move(name), std::move(bitmap), density);
}

float Sprite::AlphaAt(Vector2 point) const {
  // Written as a negation so that NaN also answers 0.
  if (!(point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1)) return 0;
  // A drawing of 512x256 is masked at a scale of 0.25, as 128x64; a bitmap sprite ignores the
  // scale and gives its full size.
  if (hitMask_.pixels.empty()) hitMask_ = Rasterise(HitMaskSide / std::max(size_.x, size_.y)).bitmap;
  const auto cell = [](float part, int count) { return std::min(static_cast<int>(part * static_cast<float>(count)), count - 1); };
  // Bitmap rows run from the top, so the height is flipped: 0.25 up a mask of 64 rows is row 48.
  return hitMask_.At(cell(point.x, hitMask_.width), cell(1 - point.y, hitMask_.height)).a;
}

SpritePtr Sprite::Part(std::string_view) const { return nullptr; }

}  // namespace Vorlan::Engine

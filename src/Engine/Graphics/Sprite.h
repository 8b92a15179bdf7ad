#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Graphics/Picture.h"

namespace Vorlan::Engine {

inline constexpr float PixelsPerUnit = 100;

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// Values for the `var(--name, default)` placeholders of a drawing, by name without the dashes.
using SpriteParameters = std::map<std::string, std::string, std::less<>>;

/// A drawing's text with its placeholders filled. `name` is for messages.
std::string FillSpriteParameters(std::string_view name, std::string_view svg, const SpriteParameters& parameters);
std::string EscapeXml(std::string_view text);

/// The margins that keep their size when a sprite is nine-sliced, in sprite pixels.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

/// An image with a native size, a pivot and a nine-slice border. Its own space runs from (0, 0), bottom left, to `Size()`.
/// Making one needs no window, and nothing is rasterised until it is drawn. The factories throw on bad data.
class Sprite : public Picture {
 public:
  /// The size is the root's `width` and `height`, or else its `viewBox`. The root may carry `data-pivot="x y"` (0 to 1, from
  /// the bottom left), `data-slice="left bottom right top"` (or one number for all) and `data-max-side`, the longest side in
  /// pixels that is worth rasterising: a drawing without fine detail is magnified from it when drawn larger. A backdrop made
  /// for screens of many proportions may draw past its edges by `data-bleed="x y"` units on each side, and say by
  /// `data-keep="width height"` how much of itself a cover should keep in view wherever the bleed can fill the rest.
  static SpritePtr FromSvg(std::string name, std::string_view svg, const SpriteParameters& parameters = {});
  /// Lets go of what the SVG library made of every drawing for its pixels, many times the drawing's own size, for once no
  /// pixels are being made for a while; or only of the drawings that have made none since `undrawnSince`, such as those of a
  /// scene that another has taken the place of. A drawing's next pixels make it again from the drawing's text, alike. One that
  /// is making pixels at the moment keeps it. Answers how many drawings let it go.
  static std::size_t LetDrawingsGo(
      std::chrono::steady_clock::time_point undrawnSince = std::chrono::steady_clock::time_point::max());
  /// How many drawings hold what the SVG library made of them.
  static std::size_t ParsedDrawings();
  static SpritePtr FromPng(std::string name, std::string_view bytes);
  /// Takes SVG or PNG, whichever the bytes are.
  static SpritePtr Decode(std::string name, std::string_view bytes, const SpriteParameters& parameters = {});
  /// `density` is the number of bitmap pixels to a sprite pixel.
  static SpritePtr FromPixels(std::string name, Bitmap bitmap, float density = 1);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] Vector2 Size() const { return size_; }
  [[nodiscard]] Vector2 Pivot() const { return pivot_; }
  [[nodiscard]] const SpriteBorder& Border() const { return border_; }

  /// The sprite's rectangle around its pivot, in sprite pixels.
  [[nodiscard]] Rect Frame() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

  /// The drawing with what it draws past its edges, a larger sprite with this one in its middle; null for most.
  [[nodiscard]] const SpritePtr& Bleed() const { return bleed_; }
  /// The width and height of it that a cover keeps in view wherever the bleed can fill the rest: the whole by default.
  [[nodiscard]] Vector2 Kept() const { return kept_; }
  [[nodiscard]] const Picture* Wider() const override { return bleed_.get(); }

  /// The opacity at a point from (0, 0), bottom left, to (1, 1); for hit tests.
  [[nodiscard]] float AlphaAt(Vector2 point) const;

  /// The element of a drawing that has this `id`, cut to its outline, with the pivot at the drawing's (0, 0). Null when there is
  /// no such element or it shows nothing.
  [[nodiscard]] virtual SpritePtr Part(std::string_view id) const;

 protected:
  Sprite(std::string name, Vector2 size, Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});

 private:
  std::string name_;
  Vector2 size_;
  Vector2 pivot_;
  SpriteBorder border_;
  SpritePtr bleed_;
  Vector2 kept_ = size_;
  mutable Bitmap hitMask_;
};

}  // namespace Vorlan::Engine

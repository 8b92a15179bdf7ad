#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorlan::Engine {

/// A drawing rewritten so that a window of its raster is a drawing of its own. The vector library makes the surface of every
/// group with `opacity` (and of every mask) as large as the drawing's whole viewport, whatever part of it is drawn: a window
/// of a large raster drawn through the drawing itself pays for the whole raster at each such group, and a cut pays for the
/// window. Made once for a drawing; immutable.
class SvgCut {
 public:
  /// None for a drawing that a cut would draw otherwise: one with a filter, which reads what lies beyond the window, or one
  /// whose patterns' tiles cannot be bounded. `width` and `height` are the drawing's viewport, as it is drawn whole.
  static std::optional<SvgCut> Of(std::string_view source, float width, float height);

  /// The least side of a cut, in pixels, for a raster of the whole of `width` by `height` pixels. The library makes the
  /// group surfaces inside a pattern's tile as large as the viewport too, so a cut is never smaller than such a tile.
  [[nodiscard]] double LeastSide(int width, int height) const;

  /// A drawing of `width` by `height` pixels showing the pixels from (`x`, `y`) of a raster of the whole of `wholeWidth` by
  /// `wholeHeight` pixels, at the same places as in the whole.
  [[nodiscard]] std::string Source(int x, int y, int width, int height, int wholeWidth, int wholeHeight) const;

 private:
  SvgCut(std::string opening, std::string body, float width, float height, float leastSide)
      : opening_(std::move(opening)), body_(std::move(body)), width_(width), height_(height), leastSide_(leastSide) {}

  std::string opening_;
  std::string body_;
  float width_;
  float height_;
  /// In the units of the viewport.
  float leastSide_;
};

}  // namespace Vorlan::Engine

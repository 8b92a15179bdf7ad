#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "Engine/Graphics/Picture.h"

namespace Vorlan::Engine {

/// A convex outline round all pixels of a picture with any ink, and a pixel more as filtering reaches that far, clockwise as
/// shares of its region's `area` (y up): outside it nothing shows.
struct InkOutline {
  static constexpr std::size_t MostCorners = 12;
  /// The most corners that the outline of each level has: a side more costs the graphics device a triangle.
  static constexpr std::size_t CornersAt(std::size_t level) { return 4 * (level + 1); }

  std::array<Vector2, MostCorners> corners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  int count = 4;   ///< None for a blank picture.
  float area = 1;  ///< As a share of the region's.

  [[nodiscard]] std::span<const Vector2> Corners() const { return std::span(corners).first(static_cast<std::size_t>(count)); }
};

/// Where a raster has ink, which lets a picture be drawn as fewer pixels than its box: the outlines of its ink, the boxes of
/// its fainter ink, and whether it hides all beneath it. Everything is in shares of the picture, from its bottom left.
struct Ink {
  using Outlines = std::array<InkOutline, 3>;
  using FaintBoxes = std::array<Rect, 6>;
  /// The least ink, out of 255, of each of the faint boxes.
  static constexpr std::array<int, 6> FaintLevels{2, 4, 8, 16, 32, 64};

  /// The outline of its ink at each level, of at most `InkOutline::CornersAt` corners, each about as tight as that many allow:
  /// the fewer corners, the more of the picture's clear pixels it takes in.
  Outlines outlines;
  /// For each of `FaintLevels`, the box round the pixels of at least that much ink, and the pixel round each that filtering
  /// reads: outside it the picture is fainter. Empty for a picture with none so strong.
  FaintBoxes faint{{{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}};
  bool opaque = false;  ///< Whether every pixel hides what lies beneath.
};

/// Measures the ink of a raster by ever tighter convex outlines of the hull of its inked pixels, each of which keeps the pixel
/// round it that filtering reads. A `margin` of pixels round the picture is read for their ink, which filtering carries into
/// it, but lies outside the outlines and boxes.
[[nodiscard]] Ink MeasureInk(const Bitmap& bitmap, int margin = 0);

}  // namespace Vorlan::Engine

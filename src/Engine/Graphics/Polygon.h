#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "Core/Math.h"

namespace Vorlan::Engine {

/// A corner with what is interpolated between corners. The colour is premultiplied.
struct PolygonCorner {
  Vector2 position;
  Vector2 uv;
  Color color;

  bool operator==(const PolygonCorner&) const = default;
};

/// Always convex.
using Polygon = std::vector<PolygonCorner>;

/// The points on one side of a line.
struct HalfPlane {
  Vector2 normal;
  float offset = 0;

  static HalfPlane LeftOf(Vector2 from, Vector2 to);

  bool operator==(const HalfPlane&) const = default;

  /// Negative outside.
  [[nodiscard]] float Depth(Vector2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
  [[nodiscard]] HalfPlane Opposite() const { return {-normal, -offset}; }
  [[nodiscard]] HalfPlane Inset(float distance) const { return {normal, offset + distance}; }
  /// How far to either side of a slanted side what is cut along it fades out, so that it looks smooth; a straight one cuts
  /// along pixel edges, sharply.
  [[nodiscard]] float Fringe() const { return std::abs(normal.x * normal.y) > 1e-3f ? 0.5f : 0; }
  /// How much of what lies at `point` cutting along the side keeps: all of it inside the fringe, none outside it.
  [[nodiscard]] float Kept(Vector2 point) const {
    const float fringe = Fringe();
    return fringe > 0 ? Clamp01(Depth(point) + fringe) : Depth(point) >= 0 ? 1 : 0;
  }
  /// The part of `polygon` that lies inside.
  [[nodiscard]] Polygon Cut(std::span<const PolygonCorner> polygon) const;
};

/// The outline of a rectangle with round corners, counter-clockwise, with `steps` + 1 points for each corner.
std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, int steps);

/// Appends the half planes whose common part is the convex `outline`, whichever way round it runs.
void AppendSides(std::span<const Vector2> outline, std::vector<HalfPlane>& sides);

/// What is left of the polygons outside the convex area that `sides` enclose.
std::vector<Polygon> Subtract(std::vector<Polygon> polygons, std::span<const HalfPlane> sides);

}  // namespace Vorlan::Engine

/*
 * Clips convex polygons against half planes. `AppendSides` turns an outline, such as that of
 * `RoundedOutline`, into half planes, and `Subtract` cuts polygons by each of them and its
 * opposite to keep what lies outside. A depth of zero counts as inside, so a point on the line
 * belongs to both halves.
 */
#include "Engine/Graphics/Polygon.h"

#include <algorithm>
#include <array>

namespace Vorlan::Engine {

// From (0, 0) to (2, 0) the normal is (0, 1), and the point (1, 3) has depth 3. Its unit length
// makes depths true distances, which `Inset` and `Kept` rely on; the two points must differ.
HalfPlane HalfPlane::LeftOf(Vector2 from, Vector2 to) {
  const Vector2 normal = Vector2{from.y - to.y, to.x - from.x}.Normalized();
  return {normal, Dot(normal, from)};
}

Polygon HalfPlane::Cut(std::span<const PolygonCorner> polygon) const {
  Polygon kept;
  // A line cuts a convex polygon at two points at most, so one corner more is the most it can gain.
  kept.reserve(polygon.size() + 1);
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const PolygonCorner& from = polygon[index];
    const PolygonCorner& to = polygon[(index + 1) % polygon.size()];
    const float fromDepth = Depth(from.position);
    const float toDepth = Depth(to.position);
    if (fromDepth >= 0) kept.push_back(from);
    // Both ends on one side, or one on the line: a corner at depth 0 is kept as itself and needs
    // no second point there.
    if (fromDepth * toDepth >= 0) continue;
    // The signs differ here, so the divisor is never zero. Depths 3 and -1 give 0.75, three
    // quarters of the way to `to`.
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, int steps) {
  radius = Clamp(radius, 0, std::min(rect.width, rect.height) / 2);
  const Vector2 low = rect.Min() + Vector2{radius, radius};
  const Vector2 high = rect.Max() - Vector2{radius, radius};
  std::vector<Vector2> outline;
  Vector2 spoke{radius, 0};
  for (const Vector2 centre : std::array{high, Vector2{low.x, high.y}, low, Vector2{high.x, low.y}}) {
    for (int step = 0; step < steps; ++step) {
      outline.push_back(centre + spoke.Rotated(90.0f * static_cast<float>(step) / static_cast<float>(steps)));
    }
    // Swapped rather than rotated, so that the quarter turns are exact and the straight sides stay
    // level or upright.
    spoke = {-spoke.y, spoke.x};
    outline.push_back(centre + spoke);
  }
  return outline;
}

void AppendSides(std::span<const Vector2> outline, std::vector<HalfPlane>& sides) {
  const auto next = [outline](std::size_t index) { return outline[(index + 1) % outline.size()]; };
  float area = 0;
  for (std::size_t index = 0; index < outline.size(); ++index)
    area += Cross(outline[index] - outline[0], next(index) - outline[0]);
  if (area == 0) {
    sides.push_back({.offset = 1});  // Holds no point at all.
    return;
  }
  for (std::size_t index = 0; index < outline.size(); ++index) {
    // Points this close, such as the repeated ones of a corner with radius 0, give no dependable
    // direction.
    if (Distance(outline[index], next(index)) < 0.01f) continue;
    const HalfPlane side = HalfPlane::LeftOf(outline[index], next(index));
    sides.push_back(area > 0 ? side : side.Opposite());
  }
}

// Each side splits off what lies beyond it and passes on the rest, so the parts never overlap: a
// small square inside a larger one leaves four. What is still there after the last side lies
// within the area and is dropped.
std::vector<Polygon> Subtract(std::vector<Polygon> polygons, std::span<const HalfPlane> sides) {
  std::vector<Polygon> outside;
  for (Polygon& rest : polygons) {
    for (const HalfPlane& side : sides) {
      if (Polygon part = side.Opposite().Cut(rest); part.size() >= 3) outside.push_back(std::move(part));
      rest = side.Cut(rest);
      if (rest.size() < 3) break;
    }
  }
  return outside;
}

}  // namespace Vorlan::Engine

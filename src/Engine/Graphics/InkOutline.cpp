#include "Engine/Graphics/InkOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

namespace Vorlan::Engine {
namespace {

/// A point of an outline, in pixels from a raster's top left: precise enough that lines drawn on until they meet stay true.
struct OutlinePoint {
  double x = 0;
  double y = 0;

  OutlinePoint operator+(OutlinePoint other) const { return {x + other.x, y + other.y}; }
  OutlinePoint operator-(OutlinePoint other) const { return {x - other.x, y - other.y}; }
  OutlinePoint operator*(double factor) const { return {x * factor, y * factor}; }
};

double Cross(OutlinePoint a, OutlinePoint b) { return a.x * b.y - a.y * b.x; }

double AreaOf(const std::vector<OutlinePoint>& outline) {
  double doubled = 0;
  for (std::size_t index = 0; index < outline.size(); ++index)
    doubled += Cross(outline[index], outline[(index + 1) % outline.size()]);
  return std::abs(doubled) / 2;
}

/// The convex hull of the points, clockwise on the raster (y down), without corners in a straight line.
std::vector<OutlinePoint> HullOf(std::vector<OutlinePoint> points) {
  std::ranges::sort(points, [](OutlinePoint a, OutlinePoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<OutlinePoint> hull(2 * points.size());
  std::size_t count = 0;
  const auto add = [&](OutlinePoint point, std::size_t floor) {
    while (count >= floor && Cross(hull[count - 1] - hull[count - 2], point - hull[count - 2]) <= 0) --count;
    hull[count++] = point;
  };
  for (const OutlinePoint point : points) add(point, 2);
  const std::size_t lower = count + 1;
  for (std::size_t index = points.size() - 1; index-- > 0;) add(points[index], lower);
  hull.resize(count - 1);
  return hull;
}

/// Takes sides away, one at a time, until at most `most` corners are left: each time the side whose two neighbours, drawn on
/// until they meet, add the least area, where they meet within the raster's `width` and `height`. Answers whether it got there.
bool Simplify(std::vector<OutlinePoint>& outline, std::size_t most, double width, double height) {
  // Lines nearer to parallel than this do not meet; a meeting this near the raster's edge lies on it.
  constexpr double Tolerance = 1e-6;
  while (outline.size() > most) {
    const std::size_t count = outline.size();
    std::size_t best = count;
    double bestArea = 0;
    OutlinePoint bestMeeting;
    for (std::size_t index = 0; index < count; ++index) {
      const OutlinePoint before = outline[(index + count - 1) % count];
      const OutlinePoint from = outline[index];
      const OutlinePoint to = outline[(index + 1) % count];
      const OutlinePoint after = outline[(index + 2) % count];
      const OutlinePoint incoming = from - before;
      const OutlinePoint outgoing = to - after;
      const double turn = Cross(incoming, outgoing);
      if (std::abs(turn) < Tolerance) continue;
      const OutlinePoint side = to - from;
      const double along = Cross(side, outgoing) / turn;
      if (along <= 0 || Cross(side, incoming) / turn <= 0) continue;
      const OutlinePoint meeting = from + incoming * along;
      if (meeting.x < -Tolerance || meeting.y < -Tolerance || meeting.x > width + Tolerance || meeting.y > height + Tolerance)
        continue;
      const double added = std::abs(Cross(side, meeting - from)) / 2;
      if (best == count || added < bestArea) {
        best = index;
        bestArea = added;
        bestMeeting = {std::clamp(meeting.x, 0.0, width), std::clamp(meeting.y, 0.0, height)};
      }
    }
    if (best == count) return false;
    outline[best] = bestMeeting;
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((best + 1) % count));
  }
  return true;
}

/// The part of a convex outline where `a·x + b·y <= limit`.
std::vector<OutlinePoint> CutAlong(const std::vector<OutlinePoint>& outline, double a, double b, double limit) {
  std::vector<OutlinePoint> kept;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const OutlinePoint from = outline[index];
    const OutlinePoint to = outline[(index + 1) % outline.size()];
    const double fromSide = a * from.x + b * from.y - limit;
    const double toSide = a * to.x + b * to.y - limit;
    if (fromSide <= 0) kept.push_back(from);
    if ((fromSide < 0 && toSide > 0) || (fromSide > 0 && toSide < 0))
      kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
  }
  return kept;
}

/// The box with its corners cut off along `cuts` lines at even angles between its sides, each where it touches the hull. With
/// the angles in shares of the box, an oval that fills it gets an even outline, as a circle would.
std::vector<OutlinePoint> CutCorners(const std::vector<OutlinePoint>& box, const std::vector<OutlinePoint>& hull, int cuts,
                                     bool inShares) {
  const OutlinePoint low = box[0];
  const OutlinePoint size = box[2] - box[0];
  std::vector<OutlinePoint> outline = box;
  const int perQuarter = cuts / 4;
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int step = 1; step <= perQuarter; ++step) {
      const double angle = (quarter + static_cast<double>(step) / (perQuarter + 1)) * std::numbers::pi / 2;
      const double a = std::cos(angle) / (inShares ? size.x : 1);
      const double b = std::sin(angle) / (inShares ? size.y : 1);
      double limit = -std::numeric_limits<double>::infinity();
      for (const OutlinePoint point : hull) limit = std::max(limit, a * (point.x - low.x) + b * (point.y - low.y));
      outline = CutAlong(outline, a, b, limit + a * low.x + b * low.y);
    }
  }
  return outline;
}

/// Boxes the pixels of each faint level of ink, and the pixel round each that filtering reads, within the picture; an opaque
/// picture has none fainter than its whole.
void BoxFaintInk(const Bitmap& bitmap, Ink& ink, int margin) {
  ink.faint.fill({0, 0, 1, 1});
  if (ink.opaque) return;
  constexpr std::size_t Levels = std::tuple_size_v<Ink::FaintBoxes>;
  // The furthest pixels out of each level, left, top, right and bottom.
  std::array<std::array<int, 4>, Levels> found;
  found.fill({bitmap.width, bitmap.height, -1, -1});
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint32_t* row = bitmap.pixels.data() + std::ptrdiff_t{y} * bitmap.width;
    // A row without a level has none above it either.
    for (std::size_t level = 0; level < Levels; ++level) {
      const auto strong = [&](std::uint32_t pixel) { return static_cast<int>(pixel >> 24) >= Ink::FaintLevels[level]; };
      int first = 0;
      while (first < bitmap.width && !strong(row[first])) ++first;
      if (first == bitmap.width) break;
      int last = bitmap.width - 1;
      while (!strong(row[last])) --last;
      auto& [left, top, right, bottom] = found[level];
      left = std::min(left, first);
      top = std::min(top, y);
      right = std::max(right, last);
      bottom = std::max(bottom, y);
    }
  }
  const auto width = static_cast<double>(bitmap.width - 2 * margin);
  const auto height = static_cast<double>(bitmap.height - 2 * margin);
  for (std::size_t level = 0; level < Levels; ++level) {
    const auto [x0, y0, x1, y1] = found[level];
    const double left = std::max(x0 - 1 - margin, 0);
    const double right = std::min(static_cast<double>(x1 + 2 - margin), width);
    const double top = std::max(y0 - 1 - margin, 0);
    const double bottom = std::min(static_cast<double>(y1 + 2 - margin), height);
    ink.faint[level] = x1 >= 0 && left < right && top < bottom
                           ? Rect{static_cast<float>(left / width), static_cast<float>(1 - bottom / height),
                                  static_cast<float>((right - left) / width), static_cast<float>((bottom - top) / height)}
                           : Rect{};
  }
}

}  // namespace

Ink MeasureInk(const Bitmap& bitmap, int margin) {
  Ink measured;
  const auto width = static_cast<double>(bitmap.width - 2 * margin);
  const auto height = static_cast<double>(bitmap.height - 2 * margin);
  // The corners of each inked row's pixels, and of those round them, within the picture.
  std::vector<OutlinePoint> reach;
  double left = width;
  double top = height;
  double right = 0;
  double bottom = 0;
  bool opaque = true;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint32_t* row = bitmap.pixels.data() + std::ptrdiff_t{y} * bitmap.width;
    int first = 0;
    while (first < bitmap.width && (row[first] >> 24) == 0) ++first;
    if (first == bitmap.width) {
      opaque = false;
      continue;
    }
    int last = bitmap.width - 1;
    while ((row[last] >> 24) == 0) --last;
    if (opaque) opaque = std::all_of(row, row + bitmap.width, [](std::uint32_t pixel) { return (pixel >> 24) == 0xff; });
    // The pixel (x, y) covers x to x + 1, and filtering reads one more on each side.
    const double x0 = std::max(first - 1 - margin, 0);
    const double x1 = std::min(static_cast<double>(last + 2 - margin), width);
    const double y0 = std::max(y - 1 - margin, 0);
    const double y1 = std::min(static_cast<double>(y + 2 - margin), height);
    if (x0 >= x1 || y0 >= y1) continue;
    reach.insert(reach.end(), {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}});
    left = std::min(left, x0);
    right = std::max(right, x1);
    top = std::min(top, y0);
    bottom = std::max(bottom, y1);
  }
  measured.opaque = opaque;
  BoxFaintInk(bitmap, measured, margin);
  if (reach.empty()) {
    for (InkOutline& outline : measured.outlines) outline.count = 0;
    return measured;
  }
  const std::vector<OutlinePoint> hull = HullOf(std::move(reach));
  const std::vector<OutlinePoint> box{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  // Of each level the smallest of a few ways to outline the hull: taking its sides away until few enough are left, which
  // suits a slanted shape, and cutting the box's corners off, which suits a round one, whose hull has sides along the box's
  // that no fewer sides inside it take in. A level is never larger than one of fewer corners.
  std::array<std::vector<OutlinePoint>, std::tuple_size_v<Ink::Outlines>> levels;
  std::vector<OutlinePoint> simplified = hull;
  for (std::size_t level = levels.size(); level-- > 0;) {
    const auto corners = InkOutline::CornersAt(level);
    std::vector<std::vector<OutlinePoint>> ways{box};
    if (Simplify(simplified, corners, width, height)) ways.push_back(simplified);
    if (corners > box.size()) {
      const int cuts = static_cast<int>(corners - box.size());
      ways.push_back(CutCorners(box, hull, cuts, true));
      ways.push_back(CutCorners(box, hull, cuts, false));
    }
    levels[level] = *std::ranges::min_element(ways, {}, AreaOf);
  }
  for (std::size_t level = 0; level < levels.size(); ++level) {
    if (level > 0 && AreaOf(levels[level]) > AreaOf(levels[level - 1])) levels[level] = levels[level - 1];
    InkOutline& ink = measured.outlines[level];
    ink.count = static_cast<int>(levels[level].size());
    for (std::size_t index = 0; index < levels[level].size(); ++index) {
      const OutlinePoint pixel = levels[level][index];
      ink.corners[index] = {static_cast<float>(pixel.x / width), static_cast<float>(1 - pixel.y / height)};
    }
    ink.area = static_cast<float>(AreaOf(levels[level]) / (width * height));
  }
  return measured;
}

}  // namespace Vorlan::Engine

#include "Engine/Graphics/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>
#include <utility>

#include "Core/Heap.h"
#include "Core/ThreadPool.h"
#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Engine {
namespace {

constexpr int WhiteSide = 4;
/// A raster may stand in for scales between these multiples of its own.
constexpr float MaxMagnification = 1.12f;
constexpr float MaxMinification = 0.55f;

bool IsSameScale(float a, float b) { return std::abs(a - b) <= b * 0.002f; }

/// Whether the pixels of one cut serve the other: the same but for rounding, as where one place on the screen is reached by two
/// chains of transforms, which a rehearsal ahead and the frame that shows it are. What they differ by fades a pixel by less than
/// a thousandth.
bool IsSameCut(const RasterCut& one, const RasterCut& other) {
  constexpr float Share = 1e-4f;
  constexpr float Pixels = 1e-3f;
  const auto near = [](float a, float b, float most) { return std::abs(a - b) <= most; };
  const auto nearSides = [&](const HalfPlane& a, const HalfPlane& b) {
    return near(a.normal.x, b.normal.x, Share) && near(a.normal.y, b.normal.y, Share) && near(a.offset, b.offset, Pixels);
  };
  return one.width == other.width && one.height == other.height && near(one.scale, other.scale, other.scale * Share) &&
         near(one.origin.x, other.origin.x, Pixels) && near(one.origin.y, other.origin.y, Pixels) &&
         near(one.stretch.x, other.stretch.x, other.stretch.x * Share) &&
         near(one.stretch.y, other.stretch.y, other.stretch.y * Share) && std::ranges::equal(one.sides, other.sides, nearSides);
}

/// How far a raster may be zoomed to stand in for a few frames while the right one is made aside.
constexpr float MaxStandInZoom = 2;
/// Scales of one picture that may be made aside at once, besides those held for a screen; a new one beyond them takes the place
/// of the oldest.
constexpr std::size_t MaxPrefetched = 3;

template <class T>
bool IsReady(const std::future<T>& pixels) {
  return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

float RoundUpToHalfOctave(float scale) { return std::exp2(std::ceil(2 * std::log2(scale) - 0.01f) / 2); }

/// Whether a raster of scale `made` may stand in for one of scale `wanted`.
bool Serves(float made, float wanted) {
  const float zoom = wanted / made;
  return IsSameScale(made, wanted) || (zoom >= MaxMinification && zoom <= MaxMagnification);
}

/// Lets go of the drawings' parsed forms, and returns to the system the free pages inside the heap, which they, rasters and
/// layouts of a scene that is gone leave behind: the allocator itself only gives back the top of the heap.
void GiveFreePagesBack() {
  Sprite::LetDrawingsGo();
  Heap::GiveFreePagesBack();
}

/// What the workers' scratch may leave free but resident in the heap while they go on making pixels: a burst of the pictures
/// that a screen or its menus bring left 20 to 36 MB in holes on a busy machine, where the workers seldom rest, until they did.
/// Past this much it goes back as they work. Some 10 MB of the process's own, its threads' stacks and pages partly in use, never
/// go back.
constexpr std::size_t MostFreeResident = std::size_t{16} << 20;

/// The threads that rasterise aside. A few, since each keeps fonts of its own for the drawings' texts while it lasts. A worker
/// lasts through the bursts of new drawings that a scene or a menu brings, and ends once none came for a while, so that a
/// player who stays on one screen does not keep every worker's fonts. Then the screen is settled, and what the burst freed
/// goes back too.
ThreadPool& Rasterisers() {
  static ThreadPool pool(std::clamp(UsableProcessors() - 2, 1, TextureCache::MostRasterisers), std::chrono::seconds(3),
                         GiveFreePagesBack);
  return pool;
}

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour on the page.
Bitmap WithBorder(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
  auto target = bordered.pixels.begin();
  for (int y = -1; y <= bitmap.height; ++y) {
    const auto row = bitmap.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, bitmap.height - 1)} * bitmap.width;
    *target++ = row[0];
    target = std::copy_n(row, bitmap.width, target);
    *target++ = row[bitmap.width - 1];
  }
  return bordered;
}

/// A bordered copy of a raster larger than this would cost as much memory again while it is uploaded.
constexpr std::size_t MostCopiedPixels = std::size_t{1} << 18;

/// Uploads the pixels one in from `x` and `y`, and their outermost ones once more round them as strips, as `WithBorder` would.
void UploadWithBorderStrips(Texture& texture, int x, int y, const Bitmap& bitmap) {
  const int width = bitmap.width;
  const int height = bitmap.height;
  const auto row = [&bitmap](int index) { return bitmap.pixels.begin() + std::ptrdiff_t{index} * bitmap.width; };
  texture.Upload(x + 1, y + 1, bitmap);
  Bitmap edge(width + 2, 1);
  for (const int side : {0, height - 1}) {
    edge.pixels.front() = row(side)[0];
    std::copy_n(row(side), width, edge.pixels.begin() + 1);
    edge.pixels.back() = row(side)[width - 1];
    texture.Upload(x, side == 0 ? y : y + height + 1, edge);
  }
  Bitmap column(1, height);
  for (const int side : {0, width - 1}) {
    for (int index = 0; index < height; ++index) column.pixels[static_cast<std::size_t>(index)] = row(index)[side];
    texture.Upload(side == 0 ? x : x + width + 1, y + 1, column);
  }
}

float Ratio(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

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
void OutlineFaintInk(const Bitmap& bitmap, TextureRegion& region, int margin) {
  region.faint.fill({0, 0, 1, 1});
  if (region.opaque) return;
  constexpr std::size_t Levels = std::tuple_size_v<decltype(region.faint)>;
  // The furthest pixels out of each level, left, top, right and bottom.
  std::array<std::array<int, 4>, Levels> found;
  found.fill({bitmap.width, bitmap.height, -1, -1});
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint32_t* row = bitmap.pixels.data() + std::ptrdiff_t{y} * bitmap.width;
    // A row without a level has none above it either.
    for (std::size_t level = 0; level < Levels; ++level) {
      const auto strong = [&](std::uint32_t pixel) { return static_cast<int>(pixel >> 24) >= TextureRegion::FaintLevels[level]; };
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
    region.faint[level] = x1 >= 0 && left < right && top < bottom
                              ? Rect{static_cast<float>(left / width), static_cast<float>(1 - bottom / height),
                                     static_cast<float>((right - left) / width), static_cast<float>((bottom - top) / height)}
                              : Rect{};
  }
}

/// Outlines the inked pixels by ever tighter convex outlines of their hull, and tells whether every pixel is opaque. Each inked
/// pixel keeps a pixel round it, which filtering reads. A `margin` of pixels round the picture is read for their ink, which
/// filtering carries into it, but lies outside the outlines.
void OutlineInk(const Bitmap& bitmap, TextureRegion& region, int margin = 0) {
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
  region.opaque = opaque;
  OutlineFaintInk(bitmap, region, margin);
  if (reach.empty()) {
    for (InkOutline& outline : region.ink) outline.count = 0;
    return;
  }
  const std::vector<OutlinePoint> hull = HullOf(std::move(reach));
  const std::vector<OutlinePoint> box{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  // Of each level the smallest of a few ways to outline the hull: taking its sides away until few enough are left, which
  // suits a slanted shape, and cutting the box's corners off, which suits a round one, whose hull has sides along the box's
  // that no fewer sides inside it take in. A level is never larger than one of fewer corners.
  std::array<std::vector<OutlinePoint>, std::tuple_size_v<decltype(region.ink)>> levels;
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
    InkOutline& ink = region.ink[level];
    ink.count = static_cast<int>(levels[level].size());
    for (std::size_t index = 0; index < levels[level].size(); ++index) {
      const OutlinePoint pixel = levels[level][index];
      ink.corners[index] = {static_cast<float>(pixel.x / width), static_cast<float>(1 - pixel.y / height)};
    }
    ink.area = static_cast<float>(AreaOf(levels[level]) / (width * height));
  }
}

std::size_t PixelsOf(const PixelRect& rect) {
  return static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height);
}

/// The bytes that a raster of `width` by `height` takes with the pixel round it that filtering reads.
std::size_t BorderedBytes(int width, int height) { return PixelsOf({0, 0, width + 2, height + 2}) * sizeof(std::uint32_t); }

/// The name of the drawing that a sprite is made from, which its parts share: a part is named after its drawing, then `#` and
/// its element. None for other pictures.
std::optional<std::string_view> SpriteDrawingOf(const Picture& picture) {
  const auto* sprite = dynamic_cast<const Sprite*>(&picture);
  if (!sprite) return std::nullopt;
  const std::string_view name = sprite->Name();
  return name.substr(0, name.find('#'));
}

/// A square of a large picture's raster, with the pixel round it that filtering reads: the true neighbours inside the raster,
/// and at its edges its own outermost pixels once more, as `WithBorder` gives them. It holds the picture weakly, since the
/// picture's entry holds its tiles; a tile whose picture went while it was being made comes out blank and is never drawn.
class RasterTile final : public Picture {
 public:
  RasterTile(const std::shared_ptr<const Picture>& whole, const TileGrid& grid, const PixelRect& window)
      : whole_(whole),
        drawing_(SpriteDrawingOf(*whole)),
        aside_(whole->CanRasteriseAside()),
        scale_(grid.scale),
        bounds_(grid.bounds),
        window_(window) {}

  /// That of the whole picture.
  [[nodiscard]] const std::optional<std::string>& Drawing() const { return drawing_; }

  [[nodiscard]] const PixelRect& Window() const { return window_; }

  /// The window with its border, `Window()` grown by a pixel.
  [[nodiscard]] Bitmap Bordered() const {
    const PixelRect grown{window_.x - 1, window_.y - 1, window_.width + 2, window_.height + 2};
    const PixelRect inside = grown.Intersection(bounds_);
    const auto whole = whole_.lock();
    if (!whole) return Bitmap(grown.width, grown.height);
    Bitmap part = whole->RasteriseWindow(scale_, inside);
    if (inside == grown) return part;
    Bitmap bordered(grown.width, grown.height);
    for (int y = 0; y < grown.height; ++y) {
      const int from = std::clamp(grown.y + y, inside.y, inside.y + inside.height - 1) - inside.y;
      for (int x = 0; x < grown.width; ++x) {
        const int column = std::clamp(grown.x + x, inside.x, inside.x + inside.width - 1) - inside.x;
        bordered.pixels[static_cast<std::size_t>(y) * grown.width + x] =
            part.pixels[static_cast<std::size_t>(from) * part.width + column];
      }
    }
    return bordered;
  }

  [[nodiscard]] Raster Rasterise(float /*scale*/) const override {
    const Bitmap bordered = Bordered();
    Raster raster{Bitmap(window_.width, window_.height), Area()};
    for (int y = 0; y < window_.height; ++y) {
      const auto row = bordered.pixels.begin() + std::ptrdiff_t{y + 1} * bordered.width + 1;
      std::copy_n(row, window_.width, raster.bitmap.pixels.begin() + std::ptrdiff_t{y} * window_.width);
    }
    return raster;
  }

  [[nodiscard]] bool CanRasteriseAside() const override { return aside_; }

  /// In shares of the whole picture, from its bottom left.
  [[nodiscard]] Rect Area() const {
    const auto width = static_cast<float>(bounds_.width);
    const auto height = static_cast<float>(bounds_.height);
    return {static_cast<float>(window_.x) / width, 1 - static_cast<float>(window_.y + window_.height) / height,
            static_cast<float>(window_.width) / width, static_cast<float>(window_.height) / height};
  }

 private:
  std::weak_ptr<const Picture> whole_;
  std::optional<std::string> drawing_;
  bool aside_;
  float scale_;
  PixelRect bounds_;
  PixelRect window_;
};

/// A picture's raster as a cut draws it, each pixel faded by as much as cutting along the sides would leave of it at the pixel's
/// middle. It holds the picture weakly, as a tile does; a cut whose picture went while it was being made comes out blank.
class RasterCutPicture final : public Picture {
 public:
  RasterCutPicture(const std::shared_ptr<const Picture>& whole, RasterCut cut)
      : whole_(whole), drawing_(SpriteDrawingOf(*whole)), aside_(whole->CanRasteriseAside()), cut_(std::move(cut)) {}

  /// That of the whole picture.
  [[nodiscard]] const std::optional<std::string>& Drawing() const { return drawing_; }

  [[nodiscard]] Raster Rasterise(float /*scale*/) const override {
    Raster raster{Bitmap(cut_.width, cut_.height), {0, 0, static_cast<float>(cut_.width), static_cast<float>(cut_.height)}};
    const auto whole = whole_.lock();
    const auto bounds = whole ? whole->RasterBounds(cut_.scale) : std::nullopt;
    if (!bounds) return raster;
    // The raster's pixels that filtering reads, with one more on each side.
    const auto span = [](float from, float length, int most) {
      const int low = std::clamp(static_cast<int>(std::floor(from)) - 1, 0, most);
      return std::pair{low, std::clamp(static_cast<int>(std::ceil(from + length)) + 1, low, most) - low};
    };
    const auto [x, width] = span(cut_.origin.x, static_cast<float>(cut_.width) * cut_.stretch.x, bounds->width);
    const auto [y, height] = span(cut_.origin.y, static_cast<float>(cut_.height) * cut_.stretch.y, bounds->height);
    if (width == 0 || height == 0) return raster;
    const Bitmap read = whole->RasteriseWindow(cut_.scale, {x, y, width, height});
    const auto at = [&](int column, int row) {
      return read.pixels[static_cast<std::size_t>(std::clamp(row, 0, height - 1)) * width + std::clamp(column, 0, width - 1)];
    };
    for (int row = 0; row < cut_.height; ++row) {
      for (int column = 0; column < cut_.width; ++column) {
        const Vector2 middle{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
        float kept = 1;
        for (const HalfPlane& side : cut_.sides) kept *= side.Kept(middle);
        if (kept <= 0) continue;
        // Where the middle falls on the raster, between the middles of the four pixels that the device blends.
        const Vector2 onRaster =
            cut_.origin + middle * cut_.stretch - Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const int left = static_cast<int>(std::floor(onRaster.x));
        const int top = static_cast<int>(std::floor(onRaster.y));
        const float across = onRaster.x - static_cast<float>(left);
        const float down = onRaster.y - static_cast<float>(top);
        const std::uint32_t corners[] = {at(left, top), at(left + 1, top), at(left, top + 1), at(left + 1, top + 1)};
        const float weights[] = {(1 - across) * (1 - down), across * (1 - down), (1 - across) * down, across * down};
        // Premultiplied, so every channel is blended and faded alike.
        std::uint32_t pixel = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          float channel = 0;
          for (int corner = 0; corner < 4; ++corner) {
            channel += static_cast<float>((corners[corner] >> shift) & 0xff) * weights[corner];
          }
          pixel |= static_cast<std::uint32_t>(std::clamp(channel * kept + 0.5f, 0.0f, 255.0f)) << shift;
        }
        raster.bitmap.pixels[static_cast<std::size_t>(row) * cut_.width + column] = pixel;
      }
    }
    return raster;
  }

  [[nodiscard]] bool IsScalable() const override { return false; }
  [[nodiscard]] bool CanRasteriseAside() const override { return aside_; }
  [[nodiscard]] const RasterCut& Cut() const { return cut_; }

 private:
  std::weak_ptr<const Picture> whole_;
  std::optional<std::string> drawing_;
  bool aside_;
  RasterCut cut_;
};

/// The drawing that a picture is made from, as for a sprite: a tile or a cut of a sprite is made from the sprite's. None for
/// other pictures, which may share anything.
std::optional<std::string_view> DrawingOf(const Picture& picture) {
  const std::optional<std::string>* part = nullptr;
  if (const auto* tile = dynamic_cast<const RasterTile*>(&picture)) part = &tile->Drawing();
  if (const auto* cut = dynamic_cast<const RasterCutPicture*>(&picture)) part = &cut->Drawing();
  if (!part) return SpriteDrawingOf(picture);
  return *part ? std::optional<std::string_view>(**part) : std::nullopt;
}

/// What the pixels of a picture at a scale take, as they are made ahead and then go up; nothing for one whose size is not told.
std::size_t HeldBytesOf(const Picture& picture, float scale) {
  if (const auto* tile = dynamic_cast<const RasterTile*>(&picture))
    return BorderedBytes(tile->Window().width, tile->Window().height);
  if (const auto* cut = dynamic_cast<const RasterCutPicture*>(&picture))
    return BorderedBytes(cut->Cut().width, cut->Cut().height);
  const auto bounds = picture.RasterBounds(scale);
  return bounds ? BorderedBytes(bounds->width, bounds->height) : 0;
}

}  // namespace

PixelRect TileGrid::Tile(int column, int row) const {
  return PixelRect{column * side, row * side, side, side}.Intersection(bounds);
}

std::array<int, 4> TileGrid::Covering(const Rect& shown) const {
  const auto width = static_cast<float>(bounds.width);
  const auto height = static_cast<float>(bounds.height);
  const auto first = [this](float pixel, int count) {
    return std::clamp(static_cast<int>(std::floor(pixel / static_cast<float>(side))), 0, count);
  };
  const auto past = [this](float pixel, int count) {
    return std::clamp(static_cast<int>(std::floor((std::ceil(pixel) - 1) / static_cast<float>(side))) + 1, 0, count);
  };
  return {first(shown.x * width, Columns()), first((1 - shown.y - shown.height) * height, Rows()),
          past((shown.x + shown.width) * width, Columns()), past((1 - shown.y) * height, Rows())};
}

bool TextureRegion::HasScale(float wanted) const { return IsSameScale(scale, wanted); }

Vector2 TextureRegion::UvAt(Vector2 point) const {
  return {uv.x + (point.x - area.x) / area.width * uv.width, uv.y + (1 - (point.y - area.y) / area.height) * uv.height};
}

TextureRegion TextureCache::Get(const Picture& picture, float scale, bool exact) {
  if (pass_ == Pass::LettingGo) {
    LetGo(picture);
    TextureRegion nothing = White(nullptr);
    nothing.opaque = false;
    nothing.scale = scale;
    return nothing;
  }
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  for (Prefetched& made : entry.prefetched) made.forLater = false;
  const float wanted = picture.IsScalable() ? std::min(scale, picture.MostScale()) : 1;
  const bool aside = pass_ != Pass::Direct && picture.CanRasteriseAside();
  // Pixels made ahead stay apart until a frame draws them, lest those drawn meanwhile at other scales supersede them: not in a
  // rehearsal ahead, nor where the picture is drawn at a scale that it has pixels of.
  const bool hasOwn =
      std::ranges::any_of(entry.rasters, [wanted](const Stored& stored) { return stored.region.HasScale(wanted); });
  if (!ahead_ && !hasOwn) TakePrefetched(entry, wanted, !aside);
  Choice choice = Choose(entry, wanted, exact);
  // At rest only pixels of the scale chosen serve.
  const auto serving = [&](const Prefetched& made) {
    return exact ? IsSameScale(made.scale, choice.scale) : Serves(made.scale, wanted);
  };
  const bool begun = std::ranges::any_of(entry.prefetched, serving);
  if (ahead_) {
    for (Prefetched& made : entry.prefetched) {
      if (serving(made)) Hold(*entry.picture, made);
    }
    if (choice.stored) Hold(*entry.picture, *choice.stored);
  }
  const bool inFrame = !choice.stored && aside && !ahead_ && !begun && MakesInFrame(picture, choice.scale);
  if (!choice.stored && aside && !inFrame) {
    if (!begun && (!ahead_ || HasRoomFor(picture, choice.scale))) Begin(entry, choice.scale);
    Stored* const standIn = StandIn(entry, wanted);
    if (standIn && !ahead_) {
      choice.stored = standIn;
    } else if (pass_ == Pass::Rehearsal) {
      // Ahead of the frame that draws them, pixels made and waiting for it lack nothing.
      const bool waiting = ahead_ && std::ranges::any_of(entry.prefetched, [&](const Prefetched& made) {
                             return serving(made) && IsReady(made.pixels);
                           });
      begunAside_ = begunAside_ || !(standIn || waiting);
      if (!(standIn || waiting)) {
        // Once a list: a list noted from now on lives through a whole load, whose every frame rehearses what it lacks again.
        const auto note = [&](std::vector<std::weak_ptr<const Picture>>& lacked) {
          const auto same = [&](const std::weak_ptr<const Picture>& noted) { return noted.lock() == entry.picture; };
          if (std::ranges::none_of(lacked, same)) lacked.push_back(entry.picture);
        };
        if (noting_) note(*noting_);
        for (const auto& noting : notingOn_) {
          if (const auto lacked = noting.lock()) note(*lacked);
        }
      }
      // Of the scale the pixels are being made at, so that a rehearsal asks for all that they will be drawn with; ahead of the
      // frame that draws it, so even where another raster would stand in meanwhile.
      TextureRegion nothing = White(nullptr);
      nothing.opaque = false;
      nothing.scale = choice.scale;
      return nothing;
    } else {
      TakePrefetched(entry, wanted, true);
      choice = Choose(entry, wanted, false);
    }
  }
  const auto start = clock_();
  if (!choice.stored) ++(ahead_ ? madeAhead_ : madeByFrames_);
  Stored& stored = choice.stored ? *choice.stored : Store(entry, choice.scale);
  if (inFrame) madeInFrame_ += clock_() - start;
  stored.lastDrawn = frame_;
  stored.drawnMoving = !exact;
  stored.kept = false;
  return stored.region;
}

TextureCache::Choice TextureCache::Choose(Entry& entry, float scale, bool exact, bool withTiles) {
  std::optional<Choice> nearest;
  for (Stored& stored : entry.rasters) {
    if (stored.region.HasScale(scale)) return {&stored, stored.region.scale};
    // One kept for a hidden picture serves only where one of its scale would be made anew, below.
    if (stored.kept || !Serves(stored.region.scale, scale)) continue;
    if (!nearest || stored.region.scale > nearest->scale) nearest = Choice{&stored, stored.region.scale};
  }
  // The tiles of a scale serve as its raster would, to one that draws by tiles.
  for (const auto& [key, use] : entry.tiles) {
    if (!withTiles) break;
    const float made = std::get<0>(key);
    if (IsSameScale(made, scale)) return {.scale = made};
    if (Serves(made, scale) && (!nearest || made > nearest->scale)) nearest = Choice{.scale = made};
  }
  if (exact) {
    const bool resting =
        std::ranges::any_of(entry.askedBefore, [scale](float asked) { return std::abs(asked - scale) <= scale * 1e-5f; });
    const bool none = std::ranges::all_of(entry.rasters, &Stored::kept) && (!withTiles || entry.tiles.empty());
    if (resting || none) return {.scale = scale};
    entry.askedNow.push_back(scale);
  }
  if (nearest) return *nearest;
  const float made = std::min(RoundUpToHalfOctave(scale), entry.picture->MostScale());
  const auto kept = std::ranges::find_if(entry.rasters, [made](const Stored& stored) { return stored.region.HasScale(made); });
  return {.stored = kept == entry.rasters.end() ? nullptr : &*kept, .scale = made};
}

std::optional<TileGrid> TextureCache::Tiling(const Picture& picture, float asked, bool exact) {
  // Cheap for every picture that could never be tiled: no raster that may serve this scale is large enough.
  if (!picture.IsScalable()) return std::nullopt;
  // Drawn whole, it is let go with its tiles.
  if (pass_ == Pass::LettingGo) return std::nullopt;
  const float scale = std::min(asked, picture.MostScale());
  const auto largest = picture.RasterBounds(scale / MaxMinification);
  if (!largest || PixelsOf(*largest) <= MostWholePixels) return std::nullopt;
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  const Choice choice = Choose(entry, scale, exact, true);
  if (choice.stored) return std::nullopt;
  const auto bounds = picture.RasterBounds(choice.scale);
  if (!bounds || PixelsOf(*bounds) <= MostWholePixels) return std::nullopt;
  return TileGrid{.scale = choice.scale, .bounds = *bounds, .side = TileSide};
}

TextureCache::Entry& TextureCache::TileEntry(Entry& entry, const TileGrid& grid, int column, int row) {
  TileUse& use = entry.tiles[{grid.scale, column, row}];
  if (!use.tile) use.tile = std::make_shared<RasterTile>(entry.picture, grid, grid.Tile(column, row));
  use.lastUsed = frame_;
  Entry& tile = entries_[use.tile.get()];
  if (!tile.picture) tile.picture = use.tile;
  return tile;
}

TextureRegion TextureCache::GetTile(const Picture& picture, const TileGrid& grid, int column, int row) {
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  const Entry& tile = TileEntry(entry, grid, column, row);
  entry.tiles[{grid.scale, column, row}].drawn = true;
  // Exact, so that the tile's one raster is made at the grid's scale at once.
  return Get(*tile.picture, grid.scale, true);
}

std::optional<TextureRegion> TextureCache::GetCut(const Picture& picture, const RasterCut& cut) {
  // Cut by the caller, it is let go with its cuts.
  if (!picture.RasterBounds(cut.scale) || pass_ == Pass::LettingGo) return std::nullopt;
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  auto use = std::ranges::find_if(entry.cuts, [&cut](const CutUse& made) { return IsSameCut(made.cut, cut); });
  if (use == entry.cuts.end()) use = entry.cuts.insert(entry.cuts.end(), {.cut = cut, .firstAsked = frame_});
  use->lastUsed = frame_;
  use->drawn = use->drawn || !ahead_;
  // What is rehearsed ahead of the frame that shows it, with its cuts, rests where it will show, so its cut is begun at once.
  if (use->firstAsked == frame_ && !cutsAhead_ && !use->picture) return std::nullopt;
  if (!use->picture) use->picture = std::make_shared<RasterCutPicture>(entry.picture, cut);
  Entry& made = entries_[use->picture.get()];
  if (!made.picture) made.picture = use->picture;
  if (made.rasters.empty() && use->picture->CanRasteriseAside()) {
    if (made.prefetched.empty()) Begin(made, 1);
    if (!IsReady(made.prefetched.front().pixels)) return std::nullopt;
  }
  return Get(*use->picture, 1, true);
}

void TextureCache::Prefetch(const Picture& picture, float scale, const Rect& shown) {
  if (!picture.CanRasteriseAside() || !picture.IsScalable()) return;
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  const float most = picture.MostScale();
  const float wanted = std::min(RoundUpToHalfOctave(scale), most);
  if (const auto bounds = picture.RasterBounds(wanted); bounds && PixelsOf(*bounds) > MostWholePixels) {
    const TileGrid grid{.scale = wanted, .bounds = *bounds, .side = TileSide};
    const auto [firstColumn, firstRow, pastColumn, pastRow] = grid.Covering(shown);
    for (int row = firstRow; row < pastRow; ++row) {
      for (int column = firstColumn; column < pastColumn; ++column) {
        Entry& tile = TileEntry(entry, grid, column, row);
        if (tile.rasters.empty() && tile.prefetched.empty() && HasRoomFor(*tile.picture, wanted)) Begin(tile, wanted);
      }
    }
    return;
  }
  const auto served = std::ranges::find_if(entry.rasters, [asked = std::min(scale, most)](const Stored& stored) {
    return stored.kept ? stored.region.HasScale(asked) : Serves(stored.region.scale, asked);
  });
  if (served != entry.rasters.end()) Hold(picture, *served);
  const auto begun =
      std::ranges::find_if(entry.prefetched, [wanted](const Prefetched& made) { return IsSameScale(made.scale, wanted); });
  if (begun != entry.prefetched.end()) {
    Hold(picture, *begun);
  } else if (served == entry.rasters.end() && HasRoomFor(picture, wanted)) {
    Begin(entry, wanted);
  }
}

namespace {

/// Whether any of what pixels are held for is still there.
bool AnyLives(const std::vector<std::weak_ptr<const void>>& held) {
  return std::ranges::any_of(held, [](const std::weak_ptr<const void>& each) { return !each.expired(); });
}

/// Whether they are held for `until` already.
bool IsAmong(const std::vector<std::weak_ptr<const void>>& held, const std::weak_ptr<const void>& until) {
  return std::ranges::any_of(
      held, [&until](const std::weak_ptr<const void>& each) { return !each.owner_before(until) && !until.owner_before(each); });
}

}  // namespace

bool TextureCache::HasRoomFor(const Picture& picture, float scale) const {
  if (!holding_ || holding_->until_.expired()) return true;
  const std::size_t bytes = HeldBytesOf(picture, scale);
  if (holding_->Fits(bytes)) return true;
  Refuse(picture, scale, bytes);
  return false;
}

bool TextureCache::Hold(const Picture& picture, Prefetched& made) const {
  if (!holding_ || holding_->until_.expired()) return false;
  const std::weak_ptr<const void>& until = holding_->until_;
  if (!IsAmong(made.heldFor, until)) {
    const std::size_t bytes = HeldBytesOf(picture, made.scale);
    if (!holding_->Fits(bytes)) {
      Refuse(picture, made.scale, bytes);
      return false;
    }
    holding_->heldBytes_ += bytes;
    std::erase_if(made.heldFor, [](const std::weak_ptr<const void>& held) { return held.expired(); });
    made.heldFor.push_back(until);
  }
  if (holding_->keeps_ == Holding::Keeps::Throughout && !IsAmong(made.keptFor, until)) made.keptFor.push_back(until);
  return true;
}

void TextureCache::Hold(const Picture& picture, Stored& stored) const {
  if (!holding_ || holding_->until_.expired() || holding_->keeps_ != Holding::Keeps::Throughout) return;
  const std::weak_ptr<const void>& until = holding_->until_;
  if (IsAmong(stored.heldFor, until)) return;
  const std::size_t bytes = HeldBytesOf(picture, stored.region.scale);
  if (!holding_->Fits(bytes)) {
    Refuse(picture, stored.region.scale, bytes);
    return;
  }
  holding_->heldBytes_ += bytes;
  std::erase_if(stored.heldFor, [](const std::weak_ptr<const void>& held) { return held.expired(); });
  stored.heldFor.push_back(until);
}

void TextureCache::Refuse(const Picture& picture, float scale, std::size_t bytes) const {
  const std::pair<const Picture*, float> refused{&picture, scale};
  if (std::ranges::find(holding_->refused_, refused) != holding_->refused_.end()) return;
  holding_->refused_.push_back(refused);
  holding_->refusedBytes_ += bytes;
}

bool TextureCache::Prefetched::IsHeld() const { return AnyLives(heldFor); }

bool TextureCache::Stored::IsHeld() const { return AnyLives(heldFor); }

TextureCache::Holding::Holding(TextureCache* cache, std::weak_ptr<const void> until, std::size_t mostBytes, Keeps keeps)
    : cache_(cache),
      until_(std::move(until)),
      mostBytes_(mostBytes),
      keeps_(keeps),
      before_(cache ? std::exchange(cache->holding_, this) : nullptr) {}

TextureCache::Holding::~Holding() {
  if (cache_) cache_->holding_ = before_;
}

bool TextureCache::Holding::Fits(std::size_t bytes) {
  full_ = full_ || bytes > mostBytes_ - heldBytes_;
  return !full_;
}

void TextureCache::Begin(Entry& entry, float scale) {
  // One made beyond the most is left to finish unread. Those held for a screen are not counted: a picture that many things
  // show at sizes of their own, such as a glow, is made ahead at each.
  const auto unheld = [](const Prefetched& made) { return !made.IsHeld(); };
  if (std::ranges::count_if(entry.prefetched, unheld) >= static_cast<std::ptrdiff_t>(MaxPrefetched))
    entry.prefetched.erase(std::ranges::find_if(entry.prefetched, unheld));
  auto pixels = std::make_shared<std::promise<Prepared>>();
  entry.prefetched.push_back({.scale = scale, .since = frame_, .pixels = pixels->get_future()});
  Hold(*entry.picture, entry.prefetched.back());
  auto job = [picture = entry.picture, scale, pixels, aside = entry.picture->MakingAside()]() mutable {
    try {
      pixels->set_value(Prepare(*picture, scale));
    } catch (...) {
      pixels->set_exception(std::current_exception());
    }
    aside.reset();
    Heap::GiveFreePagesBackOver(MostFreeResident);
  };
  if ((pass_ == Pass::Rehearsal && !ahead_) || soon_) {
    Rasterisers().RunFirst(std::move(job));
  } else {
    Rasterisers().Run(std::move(job));
  }
}

namespace {

/// Sets a pass of the cache, or a flag of it, for as long as it lasts.
template <class Pass>
class During {
 public:
  During(Pass& pass, Pass now) : pass_(pass), before_(std::exchange(pass, now)) {}
  During(const During&) = delete;
  During& operator=(const During&) = delete;
  ~During() { pass_ = before_; }

 private:
  Pass& pass_;
  Pass before_;
};

}  // namespace

bool TextureCache::Rehearse(const std::function<void()>& draw, bool ahead, bool cuts) {
  begunAside_ = false;
  {
    const During rehearsal(pass_, Pass::Rehearsal);
    const During early(ahead_, ahead);
    const During cutting(cutsAhead_, ahead && cuts);
    draw();
  }
  return std::exchange(begunAside_, false);
}

void TextureCache::Complete(const std::function<void()>& draw) {
  const During completion(pass_, Pass::Completion);
  draw();
}

void TextureCache::KeepBegun(const Picture& picture) {
  if (const Picture* wider = picture.Wider()) KeepBegun(*wider);
  const auto found = entries_.find(&picture);
  if (found == entries_.end()) return;
  for (Prefetched& made : found->second.prefetched) made.kept = true;
}

void TextureCache::ForLater(const Picture& picture) {
  if (const Picture* wider = picture.Wider()) ForLater(*wider);
  const auto found = entries_.find(&picture);
  if (found == entries_.end()) return;
  for (Prefetched& made : found->second.prefetched) made.forLater = true;
  for (const auto& [key, use] : found->second.tiles) {
    if (const auto tile = entries_.find(use.tile.get()); tile != entries_.end()) {
      for (Prefetched& made : tile->second.prefetched) made.forLater = true;
    }
  }
}

void TextureCache::LetGo(const Picture& picture) {
  if (const Picture* wider = picture.Wider()) LetGo(*wider);
  const auto found = entries_.find(&picture);
  if (found == entries_.end()) return;
  found->second.lettingGo = true;
}

void TextureCache::LetGo(const std::function<void()>& draw) {
  const During lettingGo(pass_, Pass::LettingGo);
  draw();
}

void TextureCache::Keep(const Picture& picture, float scale) {
  const auto found = entries_.find(&picture);
  if (found == entries_.end()) return;
  const float wanted = picture.IsScalable() ? std::min(scale, picture.MostScale()) : 1;
  for (Stored& stored : found->second.rasters) {
    if (Serves(stored.region.scale, wanted)) stored.kept = true;
  }
}

void TextureCache::RunAside(std::function<void()> job) { Rasterisers().Run(std::move(job)); }

void TextureCache::WaitForRasters() { Rasterisers().WaitUntilIdle(); }

bool TextureCache::IsRasterising(const Picture& picture) const { return IsRasterising(picture, true); }

bool TextureCache::IsRasterising(const Picture& picture, bool forLater) const {
  if (const Picture* wider = picture.Wider(); wider && IsRasterising(*wider, forLater)) return true;
  const auto found = entries_.find(&picture);
  return found != entries_.end() && std::ranges::any_of(found->second.prefetched, [forLater](const Prefetched& made) {
           return (forLater || !made.forLater) && !IsReady(made.pixels);
         });
}

bool TextureCache::IsRasterising(std::span<const std::weak_ptr<const Picture>> pictures) const {
  return std::ranges::any_of(pictures, [this](const std::weak_ptr<const Picture>& picture) {
    const auto held = picture.lock();
    return held && IsRasterising(*held, false);
  });
}

bool TextureCache::IsRasterising() const {
  return std::ranges::any_of(entries_, [](const auto& item) {
    return std::ranges::any_of(item.second.prefetched,
                               [](const Prefetched& made) { return !made.forLater && !IsReady(made.pixels); });
  });
}

bool TextureCache::IsRasterisingBut(std::span<const Picture* const> held) const {
  return std::ranges::any_of(entries_, [held](const auto& item) {
    return std::ranges::find(held, item.first) == held.end() &&
           std::ranges::any_of(item.second.prefetched,
                               [](const Prefetched& made) { return !made.forLater && !IsReady(made.pixels); });
  });
}

bool TextureCache::IsRasterisingForLater() const {
  return std::ranges::any_of(entries_, [](const auto& item) {
    return std::ranges::any_of(item.second.prefetched,
                               [](const Prefetched& made) { return made.forLater && !IsReady(made.pixels); });
  });
}

void TextureCache::TakePrefetched(Entry& entry, float scale, bool wait) {
  const auto serving = [scale](const Prefetched& made) { return Serves(made.scale, scale); };
  auto made =
      std::ranges::find_if(entry.prefetched, [&](const Prefetched& made) { return serving(made) && IsReady(made.pixels); });
  if (made == entry.prefetched.end() && wait) made = std::ranges::find_if(entry.prefetched, serving);
  if (made == entry.prefetched.end()) return;
  Place(entry, made).lastDrawn = frame_;
}

TextureCache::Stored* TextureCache::StandIn(Entry& entry, float scale) {
  const auto distance = [scale](float made) { return std::abs(std::log(made / scale)); };
  const auto near = [&distance](float made) { return distance(made) <= std::log(MaxStandInZoom); };
  // One kept for a hidden picture as well, such as a figure's slash kept through a close-up: drawn from it, a frame does not
  // wait.
  Stored* nearest = nullptr;
  for (Stored& stored : entry.rasters) {
    if (near(stored.region.scale) && (!nearest || distance(stored.region.scale) < distance(nearest->region.scale)))
      nearest = &stored;
  }
  // Pixels made aside in an earlier frame for a scale that the picture has since grown or shrunk past, as a tap's ring does,
  // serve a frame meanwhile: only where they are nearer than any raster there is, so that what is taken in is what the frame
  // draws, and not pixels made for another moment that it passes, such as a figure's aura made for the field, which the close-up
  // of its special skill zooms past.
  const auto ready = std::ranges::find_if(entry.prefetched, [&](const Prefetched& made) {
    return made.since < frame_ && near(made.scale) && IsReady(made.pixels) &&
           (!nearest || distance(made.scale) < distance(nearest->region.scale));
  });
  if (ahead_ || ready == entry.prefetched.end()) return nearest;
  Stored& placed = Place(entry, ready);
  placed.lastDrawn = frame_;
  return &placed;
}

bool TextureCache::MakesInFrame(const Picture& picture, float scale) const {
  const auto bounds = picture.RasterBounds(scale);
  if (!bounds || PixelsOf(*bounds) > MostPixelsMadeInFrame || madeInFrame_ >= InFrameBudget) return false;
  // A worker may be drawing from the same drawing, which the frame would wait for: of a sprite, those of its own drawing alone
  // count, as a tap's ring comes while the workers make a screen's other pictures.
  const auto drawing = DrawingOf(picture);
  return std::ranges::none_of(entries_, [&drawing](const auto& item) {
    const auto& [other, entry] = item;
    const bool busy = std::ranges::any_of(entry.prefetched, [](const Prefetched& made) { return !IsReady(made.pixels); });
    if (!busy) return false;
    const auto otherDrawing = DrawingOf(*other);
    return !drawing || !otherDrawing || *drawing == *otherDrawing;
  });
}

TextureCache::Prepared TextureCache::Prepare(const Picture& picture, float scale) {
  if (const auto* tile = dynamic_cast<const RasterTile*>(&picture)) {
    // Bordered by its true neighbours, which are no pixels of its own: they only tell where filtering carries ink into it.
    Prepared prepared{.bordered = tile->Bordered()};
    prepared.raster.bitmap.width = tile->Window().width;
    prepared.raster.bitmap.height = tile->Window().height;
    prepared.raster.area = tile->Area();
    prepared.region = {.area = prepared.raster.area, .scale = scale};
    OutlineInk(prepared.bordered, prepared.region, 1);
    return prepared;
  }
  Prepared prepared{.raster = picture.Rasterise(scale)};
  prepared.region = {.area = prepared.raster.area, .scale = scale};
  OutlineInk(prepared.raster.bitmap, prepared.region);
  if (prepared.raster.bitmap.pixels.size() <= MostCopiedPixels) {
    prepared.bordered = WithBorder(prepared.raster.bitmap);
    // Only the bordered copy goes up, so the raster keeps only its size, as a tile's does: pixels made ahead may wait many
    // frames to be drawn, and would otherwise wait twice over.
    prepared.raster.bitmap.pixels = std::vector<std::uint32_t>();
  }
  return prepared;
}

TextureCache::Stored& TextureCache::Store(Entry& entry, float scale) { return Place(entry, Prepare(*entry.picture, scale)); }

TextureCache::Stored& TextureCache::Place(Entry& entry, std::vector<Prefetched>::iterator made) {
  Prepared prepared = made->pixels.get();
  std::vector<std::weak_ptr<const void>> keptFor = std::move(made->keptFor);
  entry.prefetched.erase(made);
  Stored& placed = Place(entry, std::move(prepared));
  placed.heldFor = std::move(keptFor);
  return placed;
}

TextureCache::Stored& TextureCache::Place(Entry& entry, Prepared prepared) {
  const Bitmap& bitmap = prepared.raster.bitmap;
  Stored stored;
  Reserve(stored, bitmap.width + 2, bitmap.height + 2);

  Texture& texture = stored.page ? *stored.page->texture : *stored.ownTexture;
  if (!prepared.bordered.pixels.empty()) {
    texture.Upload(stored.cell.x, stored.cell.y, prepared.bordered);
  } else if (!bitmap.pixels.empty()) {
    UploadWithBorderStrips(texture, stored.cell.x, stored.cell.y, bitmap);
  }
  const int width = stored.page ? stored.page->side : bitmap.width + 2;
  const int height = stored.page ? stored.page->side : bitmap.height + 2;
  changes_.push_back({&texture, stored.page ? PixelRect{stored.cell.x, stored.cell.y, bitmap.width + 2, bitmap.height + 2}
                                            : PixelRect{0, 0, width, height}});
  stored.region = prepared.region;
  stored.region.texture = &texture;
  stored.region.uv = {Ratio(stored.cell.x + 1, width), Ratio(stored.cell.y + 1, height), Ratio(bitmap.width, width),
                      Ratio(bitmap.height, height)};
  return entry.rasters.emplace_back(std::move(stored));
}

void TextureCache::Reserve(Stored& stored, int width, int height) {
  if (std::max(width, height) > MaxPackedSide) {
    stored.ownTexture = factory_.CreateTexture(width, height);
    return;
  }
  const auto placeOn = [&](Page& page) {
    const auto cell = page.packer.Allocate(width, height);
    if (!cell) return false;
    stored.page = &page;
    stored.cell = *cell;
    ++page.users;
    return true;
  };
  if (std::ranges::any_of(pages_, placeOn)) return;
  if (!pages_.empty() && PixelsOf({0, 0, width, height}) > MostPixelsOnANewPage) {
    stored.ownTexture = factory_.CreateTexture(width, height);
    return;
  }
  placeOn(AddPage());
}

TextureCache::Page& TextureCache::AddPage() {
  const bool hasFull = std::ranges::any_of(pages_, [](const Page& page) { return page.side == PageSide; });
  const int side = hasFull ? SparePageSide : PageSide;
  Page& page = pages_.emplace_back(Page{.side = side, .texture = factory_.CreateTexture(side, side)});
  Bitmap white(WhiteSide, WhiteSide);
  std::ranges::fill(white.pixels, 0xffffffffu);
  const ShelfPacker::Cell corner = *page.packer.Allocate(WhiteSide, WhiteSide);
  page.texture->Upload(corner.x, corner.y, white);
  return page;
}

TextureRegion TextureCache::White(const Texture* preferred) {
  if (pages_.empty()) AddPage();
  const auto found = std::ranges::find_if(pages_, [preferred](const Page& page) { return page.texture.get() == preferred; });
  const Page& page = found == pages_.end() ? pages_.front() : *found;
  const float centre = Ratio(WhiteSide / 2, page.side);
  return {.texture = page.texture.get(), .uv = {centre, centre, 0, 0}, .area = {0, 0, 1, 1}, .opaque = true, .scale = 1};
}

void TextureCache::EndFrame() {
  std::erase_if(notingOn_, [](const auto& noting) { return noting.expired(); });
  const auto ready = [](const Prefetched& made) { return IsReady(made.pixels); };
  Entry* waiting = nullptr;
  const bool undrawnGo = std::exchange(lettingUndrawnGo_, false);
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& entry = at->second;
    const bool abandoned = entry.picture.use_count() == 1;
    std::erase_if(entry.prefetched, [&](const Prefetched& made) {
      return (abandoned && !made.kept) || (frame_ - made.since > IdleFrames && !made.IsHeld());
    });
    const auto latest = std::ranges::max_element(entry.rasters, {}, &Stored::lastDrawn);
    std::uint64_t lastDrawn = latest == entry.rasters.end() ? 0 : latest->lastDrawn;
    for (const auto& [key, use] : entry.tiles) {
      if (use.drawn) lastDrawn = std::max(lastDrawn, use.lastUsed);
    }
    float largestNow = 0;
    for (const Stored& stored : entry.rasters) {
      if (stored.lastDrawn == frame_) largestNow = std::max(largestNow, stored.region.scale);
    }
    const auto outgrown = [&](const Stored& stored) {
      return stored.drawnMoving && stored.lastDrawn < frame_ && largestNow > stored.region.scale;
    };
    const bool lettingGo = std::exchange(entry.lettingGo, false) || undrawnGo;
    const auto expired = [&](const Stored& stored) {
      const std::uint64_t idle = frame_ - stored.lastDrawn;
      if (abandoned) return true;
      if (stored.IsHeld()) return false;
      if (idle > IdleFrames) return true;
      return !stored.kept &&
             ((stored.lastDrawn < lastDrawn && idle > SupersededFrames) || outgrown(stored) || (lettingGo && idle > 0));
    };
    // A tile that went out of sight goes as a raster of another scale does; its entry follows.
    std::erase_if(entry.tiles, [&](const auto& item) {
      const TileUse& use = item.second;
      const std::uint64_t idle = frame_ - use.lastUsed;
      return abandoned || idle > IdleFrames || (use.drawn && use.lastUsed < lastDrawn && idle > SupersededFrames) ||
             (lettingGo && use.drawn && idle > 0);
    });
    // A cut goes as a tile does, and one asked for in a single frame at once.
    const auto newestCut = std::ranges::max_element(entry.cuts, {}, &CutUse::lastUsed);
    const std::uint64_t lastCut = newestCut == entry.cuts.end() ? 0 : newestCut->lastUsed;
    std::erase_if(entry.cuts, [&](const CutUse& use) {
      const std::uint64_t idle = frame_ - use.lastUsed;
      return abandoned || idle > IdleFrames || (!use.picture && idle > 0) ||
             (use.drawn && use.lastUsed < lastCut && idle > SupersededFrames) || (lettingGo && use.drawn && idle > 0);
    });
    for (const Stored& stored : entry.rasters) {
      if (!stored.page || !expired(stored)) continue;
      stored.page->packer.Free(stored.cell);
      --stored.page->users;
    }
    std::erase_if(entry.rasters, expired);
    entry.askedBefore.swap(entry.askedNow);
    entry.askedNow.clear();
    if (!waiting && entry.rasters.empty() && dynamic_cast<const RasterTile*>(entry.picture.get()) &&
        std::ranges::any_of(entry.prefetched, ready))
      waiting = &entry;
    at = entry.rasters.empty() && entry.prefetched.empty() && entry.tiles.empty() && entry.cuts.empty() ? entries_.erase(at)
                                                                                                        : std::next(at);
  }
  DropEmptyPages();
  ++frame_;
  changes_.clear();
  madeInFrame_ = {};
  // A tile's pixels made ahead go up a frame at a time while they wait, rather than all in the frame that first draws them, as
  // the field's tiles do after a close-up's film. Of a tile only its own scale is ever drawn, so it is drawn the same either
  // way. Not once its picture has gone, as it has where nothing but its own entry holds it.
  if (waiting && waiting->picture.use_count() > 1)
    Place(*waiting, std::ranges::find_if(waiting->prefetched, ready)).lastDrawn = frame_;
}

void TextureCache::LetAbandonedGo() {
  const auto askedNow = [this](const Entry& entry) {
    return !entry.askedNow.empty() ||
           std::ranges::any_of(entry.rasters, [this](const Stored& stored) { return stored.lastDrawn == frame_; }) ||
           std::ranges::any_of(entry.prefetched, [this](const Prefetched& made) { return made.kept || made.since == frame_; }) ||
           std::ranges::any_of(entry.tiles, [this](const auto& item) { return item.second.lastUsed == frame_; }) ||
           std::ranges::any_of(entry.cuts, [this](const CutUse& use) { return use.lastUsed == frame_; });
  };
  // The tiles and cuts of a picture are pictures with entries of their own, held by its entry: they are abandoned once it goes.
  bool letGo = false;
  for (bool more = true; more;) {
    more = false;
    for (auto at = entries_.begin(); at != entries_.end();) {
      const Entry& entry = at->second;
      if (entry.picture.use_count() > 1 || askedNow(entry)) {
        ++at;
        continue;
      }
      for (const Stored& stored : entry.rasters) {
        if (!stored.page) continue;
        stored.page->packer.Free(stored.cell);
        --stored.page->users;
      }
      more = more || !entry.tiles.empty() || !entry.cuts.empty();
      at = entries_.erase(at);
      letGo = true;
    }
  }
  if (letGo) DropEmptyPages();
}

void TextureCache::DropEmptyPages() {
  // One page stays while nothing is drawn, for the white spot.
  bool keepOne = std::ranges::none_of(pages_, [](const Page& page) { return page.users > 0; });
  pages_.remove_if([&keepOne](const Page& page) { return page.users == 0 && !std::exchange(keepOne, false); });
}

void TextureCache::Clear() {
  entries_.clear();
  pages_.clear();
}

}  // namespace Vorlan::Engine

#include "Engine/Graphics/DrawList.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Glyph.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"

namespace Vorlan::Engine {
namespace {

constexpr int ClipCornerSteps = 6;
constexpr int HoleCornerSteps = 12;
constexpr float MinScale = 1e-3f;

/// With premultiplied blending, a colour without alpha hides nothing and only adds light.
Color Premultiplied(const Color& color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return {color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0 : alpha};
}

Color Tinted(const Color& color, const Paint& paint) { return Premultiplied(color * paint.color, paint.blend); }

float LargerScale(const Affine& transform) {
  const Vector2 scale = transform.Scale();
  return std::max(scale.x, scale.y);
}

bool IsInvisible(const Paint& paint) {
  const float area = std::abs(paint.transform.Determinant());
  return paint.color.a <= 0 || !std::isfinite(area) || area < MinScale * MinScale;
}

bool HasShadow(const PanelStyle& style) { return style.shadow.a > 0; }
bool HasFill(const PanelStyle& style) { return style.top.a > 0 || style.bottom.a > 0; }
bool HasEdge(const PanelStyle& style) { return style.edge.a > 0 && style.edgeWidth > 0; }

bool SitsOnPixels(const Paint& paint) { return !paint.moving && paint.transform.IsAxisAligned(); }

Vector2 Rounded(Vector2 point) { return {std::round(point.x), std::round(point.y)}; }

/// Moves the rectangle's sides onto the nearest pixel boundaries, leaving it at least a pixel wide and high.
Rect Snapped(const Rect& rect, const Affine& transform) {
  const Rect pixels = transform.Bounds(rect);
  const Vector2 low = Rounded(pixels.Min());
  const Vector2 size = Rounded(pixels.Max()) - low;
  return transform.Inverse().Bounds({low.x, low.y, std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
}

Rect Grown(const Rect& rect, float margin) {
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect FilledPart(Rect rect, const Fill& fill) {
  const float missing = 1 - fill.amount;
  if (fill.method == FillMethod::Right) rect.x += rect.width * missing;
  if (fill.method == FillMethod::Top) rect.y += rect.height * missing;
  (fill.method == FillMethod::Left || fill.method == FillMethod::Right ? rect.width : rect.height) *= fill.amount;
  return rect;
}

/// The four lines that divide a span into two borders and a middle; borders that do not fit are squeezed.
std::array<float, 4> Divide(float start, float length, float first, float last) {
  const float squeeze = first + last > length ? length / (first + last) : 1;
  return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

/// The outline to draw of a region's ink, as shares of its area, for a picture that covers `pixels` on the screen. Each corner
/// more is a triangle more for the device to set up, and a long edge inside the picture along which it fills the blocks of
/// pixels on both sides, which costs it about as much as filling a thousand pixels: on all but large pictures an outline of
/// fewer corners is cheaper, though it takes in more clear pixels. Outside the ink, every pixel draws nothing either way.
std::span<const Vector2> OutlineToDraw(const TextureRegion& region, float pixels) {
  constexpr float PixelsWorthACorner = 1024;
  const InkOutline* cheapest = &region.ink.front();
  const auto cost = [pixels](const InkOutline& outline) {
    return outline.area * pixels + PixelsWorthACorner * static_cast<float>(outline.count);
  };
  for (const InkOutline& outline : region.ink) {
    if (cost(outline) < cost(*cheapest)) cheapest = &outline;
  }
  return cheapest->Corners();
}

/// An outline of a picture's ink, as shares of its area, cut to a box.
struct Outline {
  std::array<Vector2, InkOutline::MostCorners + 4> corners;
  std::size_t count = 0;

  [[nodiscard]] std::span<const Vector2> Corners() const { return std::span(corners).first(count); }
};

/// The part of the ink that a polygon of `color` draws with a visible change: outside a picture's faint box of a level, its
/// texels, as filtering reads them, have less ink than that, and with a colour that weak, change no pixel by as much as half of
/// one of its 255 levels, up or down.
Outline VisiblePart(const TextureRegion& region, std::span<const Vector2> ink, const Color& color) {
  Outline outline;
  std::ranges::copy(ink, outline.corners.begin());
  outline.count = ink.size();
  // As the device is given it, in bytes.
  const int strongest = std::max({ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
  std::optional<Rect> box;
  for (std::size_t level = 0; level < region.faint.size(); ++level) {
    if (2 * strongest * Ink::FaintLevels[level] <= 255) box = region.faint[level];
  }
  if (!box) return outline;
  // Each side of the box in turn cuts off what lies beyond it.
  const auto cut = [&](auto depth) {
    Outline kept;
    for (std::size_t index = 0; index < outline.count; ++index) {
      const Vector2 from = outline.corners[index];
      const Vector2 to = outline.corners[(index + 1) % outline.count];
      const float a = depth(from);
      const float b = depth(to);
      if (a >= 0) kept.corners[kept.count++] = from;
      if ((a >= 0) != (b >= 0)) kept.corners[kept.count++] = from + (to - from) * (a / (a - b));
    }
    outline = kept;
  };
  cut([&](Vector2 point) { return point.x - box->x; });
  cut([&](Vector2 point) { return box->x + box->width - point.x; });
  cut([&](Vector2 point) { return point.y - box->y; });
  cut([&](Vector2 point) { return box->y + box->height - point.y; });
  if (outline.count < 3) outline.count = 0;
  return outline;
}

}  // namespace

/// A premultiplied colour that changes evenly across a rectangle.
struct DrawList::Gradient {
  Color top;
  Color bottom = top;
  Rect across{0, 0, 1, 1};
  bool horizontal = false;

  [[nodiscard]] Color At(Vector2 point) const {
    return Lerp(top, bottom, horizontal ? (point.x - across.x) / across.width : 1 - (point.y - across.y) / across.height);
  }
};

DrawList::DrawList(RasterStore& textures, Vector2 screenSize) : textures_(textures), screenSize_(screenSize) {}

const std::vector<DrawList::Batch>& DrawList::Batches() {
  DrawStack();
  return batches_;
}

std::vector<DrawList::Batch> DrawList::TakeBatches() {
  DrawStack();
  return std::move(batches_);
}

bool DrawList::IsCovered() {
  DrawStack();
  return covered_;
}

void DrawList::Clear() {
  DropClips();
  batches_.clear();
  lights_.clear();
  covered_ = false;
}

/// A wedge of more than half a turn is not convex, so a radial fill is drawn a quarter at a time.
template <class Draw>
void DrawList::Filled(const Rect& rect, const Paint& paint, const Draw& draw) {
  const Fill& fill = paint.fill;
  if (rect.IsEmpty() || IsInvisible(paint) || !(fill.amount > 0)) return;
  if (fill.amount >= 1) return draw();
  const auto drawInside = [&](std::span<const Vector2> outline) {
    PushPolygonClip(outline, paint.transform);
    draw();
    PopClip();
  };
  if (fill.method != FillMethod::Clockwise && fill.method != FillMethod::CounterClockwise) {
    return drawInside(Affine().Corners(FilledPart(rect, fill)));
  }
  const float turn = fill.method == FillMethod::Clockwise ? -360 : 360;
  const auto rim = [&](float share) { return rect.Center() + Vector2{0, 2}.Rotated(share * turn) * rect.Size(); };
  for (float start = 0; start < fill.amount; start += 0.25f) {
    drawInside(std::array{rect.Center(), rim(start), rim(std::min(start + 0.25f, fill.amount))});
  }
}

void DrawList::DrawBox(const Rect& rect, const Paint& paint) {
  DrawStack();
  Filled(rect, paint, [&] {
    const Rect box = SitsOnPixels(paint) ? Snapped(rect, paint.transform) : rect;
    const Color color = Tinted(Color::White(), paint);
    if (color.a >= 1 && Covers(box, paint.transform)) DropCovered();
    AddQuad(White(), box, paint.transform, color);
  });
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
  DrawStack();
  if (IsClippedAway(rect, paint.transform)) return;
  Filled(rect, paint, [&] {
    const Vector2 stretch = paint.transform.Scale() * rect.Size() / sprite.Size();
    const float scale = std::max({stretch.x, stretch.y, MinScale});
    if (const auto tiling = textures_.Tiling(sprite, scale, !paint.moving)) return AddTiles(sprite, *tiling, rect, scale, paint);
    TextureRegion region = textures_.Get(sprite, scale, !paint.moving);
    const bool snaps = SitsOnPixels(paint) && (region.HasScale(scale) || !sprite.IsScalable());
    Rect box = snaps ? Snapped(rect, paint.transform) : rect;
    const Color color = Tinted(Color::White(), paint);
    if (region.opaque && color.a >= 1 && Covers(box, paint.transform)) DropCovered();
    const bool cut = snaps && CutToRoundedClip(sprite, region, box, paint.transform);
    // Only the inked part is drawn, and of a faint one only what shows: a software renderer spends as much on a pixel that
    // nothing changes as on any other.
    const Outline shown =
        VisiblePart(region, OutlineToDraw(region, std::abs(paint.transform.Determinant()) * box.width * box.height), color);
    const auto ink = shown.Corners();
    if (ink.empty()) return;
    std::array<PolygonCorner, std::tuple_size_v<decltype(shown.corners)>> corners;
    for (std::size_t index = 0; index < ink.size(); ++index) {
      // Turned round, to go counter-clockwise as the other shapes do.
      const Vector2 share = ink[ink.size() - 1 - index];
      corners[index] = {paint.transform * Vector2{box.x + share.x * box.width, box.y + share.y * box.height},
                        {region.uv.x + share.x * region.uv.width, region.uv.y + (1 - share.y) * region.uv.height},
                        color};
    }
    AddPolygon(region.texture, std::span(corners).first(ink.size()), cut, region.opaque);
  });
}

bool DrawList::CutToRoundedClip(const Picture& picture, TextureRegion& region, Rect& rect, const Affine& transform) {
  const auto rounded = std::ranges::find_if(clipShapes_.rbegin(), clipShapes_.rend(), &ClipShape::rounded);
  if (rounded == clipShapes_.rend()) return false;
  const auto clip = static_cast<std::size_t>(clipShapes_.rend() - rounded - 1);
  const std::size_t first = clipStarts_[clip];
  const std::size_t last = clip + 1 < clipStarts_.size() ? clipStarts_[clip + 1] : clipPlanes_.size();
  const Rect shown = rounded->pixels;
  // Where the others reach into it, it is not what shows.
  constexpr float Slack = 0.01f;
  const auto corners = Affine().Corners(shown);
  for (std::size_t index = 0; index < clipPlanes_.size(); ++index) {
    if (index >= first && index < last) continue;
    if (std::ranges::any_of(corners, [&](Vector2 corner) { return clipPlanes_[index].Depth(corner) < -Slack; })) return false;
  }
  // The raster covers `rect`, stretched as it may be.
  const Rect pixels = transform.Bounds(rect);
  const auto bounds = picture.RasterBounds(region.scale);
  if (!bounds || pixels.IsEmpty()) return false;
  const float top = pixels.y + pixels.height;
  const auto whole = [](float value, float most) { return static_cast<int>(std::clamp(value, 0.0f, most)); };
  const int left = whole(std::floor(shown.x - pixels.x), pixels.width);
  const int right = whole(std::ceil(shown.x + shown.width - pixels.x), pixels.width);
  const int high = whole(std::floor(top - shown.y - shown.height), pixels.height);
  const int low = whole(std::ceil(top - shown.y), pixels.height);
  if (left >= right || high >= low) return false;
  const Vector2 stretch{static_cast<float>(bounds->width) / pixels.width, static_cast<float>(bounds->height) / pixels.height};
  RasterCut cutting{.scale = region.scale,
                    .width = right - left,
                    .height = low - high,
                    .origin = Vector2{static_cast<float>(left), static_cast<float>(high)} * stretch,
                    .stretch = stretch};
  // The clip's sides, from the screen's pixels, y up, to the cut's, y down from its top left.
  const Vector2 origin{pixels.x + static_cast<float>(left), top - static_cast<float>(high)};
  for (std::size_t index = first; index < last; ++index) {
    const HalfPlane& side = clipPlanes_[index];
    cutting.sides.push_back({{side.normal.x, -side.normal.y}, side.offset - Dot(side.normal, origin)});
  }
  const auto cut = textures_.GetCut(picture, cutting);
  if (!cut) return false;
  region = *cut;
  rect = transform.Inverse().Bounds({origin.x, origin.y - static_cast<float>(cutting.height), static_cast<float>(cutting.width),
                                     static_cast<float>(cutting.height)});
  return true;
}

void DrawList::AddTiles(const Sprite& sprite, const TileGrid& grid, const Rect& rect, float scale, const Paint& paint) {
  const bool snaps = SitsOnPixels(paint) && TextureRegion{.scale = grid.scale}.HasScale(scale);
  const Rect box = snaps ? Snapped(rect, paint.transform) : rect;
  const Color color = Tinted(Color::White(), paint);
  // Where the pixel boundary `x` or `y` of the raster lies, worked out alike for the tiles on both sides of it, so that they
  // meet exactly where a whole raster's pixels would.
  const auto width = static_cast<float>(grid.bounds.width);
  const auto height = static_cast<float>(grid.bounds.height);
  const auto across = [&](int x) { return box.x + static_cast<float>(x) / width * box.width; };
  const auto up = [&](int y) { return box.y + (1 - static_cast<float>(y) / height) * box.height; };
  struct Shown {
    TextureRegion region;
    Vector2 low;
    Vector2 high;
  };
  std::vector<Shown> shown;
  bool opaque = true;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns(); ++column) {
      const PixelRect tile = grid.Tile(column, row);
      const Vector2 low{across(tile.x), up(tile.y + tile.height)};
      const Vector2 high{across(tile.x + tile.width), up(tile.y)};
      if (IsClippedAway(Rect::FromMinMax(low, high), paint.transform)) continue;
      const TextureRegion region = textures_.GetTile(sprite, grid, column, row);
      opaque = opaque && region.opaque;
      shown.push_back({region, low, high});
    }
  }
  if (opaque && color.a >= 1 && Covers(box, paint.transform)) DropCovered();
  // Ends of a share are exact, so that neighbouring tiles share their corners.
  const auto along = [](float low, float high, float share) {
    return share <= 0 ? low : share >= 1 ? high : low + share * (high - low);
  };
  for (const Shown& tile : shown) {
    const TextureRegion& region = tile.region;
    // Large, and so drawn by the tightest outline.
    const auto ink = region.ink.back().Corners();
    std::array<PolygonCorner, InkOutline::MostCorners> corners;
    for (std::size_t index = 0; index < ink.size(); ++index) {
      const Vector2 share = ink[ink.size() - 1 - index];
      corners[index] = {
          paint.transform * Vector2{along(tile.low.x, tile.high.x, share.x), along(tile.low.y, tile.high.y, share.y)},
          {region.uv.x + share.x * region.uv.width, region.uv.y + (1 - share.y) * region.uv.height},
          color};
    }
    AddPolygon(region.texture, std::span(corners).first(ink.size()), false, region.opaque);
  }
}

void DrawList::DrawSlicedSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
  DrawStack();
  if (IsClippedAway(rect, paint.transform)) return;
  Filled(rect, paint, [&] {
    const TextureRegion region = textures_.Get(sprite, LargerScale(paint.transform), !paint.moving);
    AddSlices(region, sprite.Border(), SitsOnPixels(paint) ? Snapped(rect, paint.transform) : rect, paint.transform,
              {Tinted(Color::White(), paint)});
  });
}

void DrawList::DrawPanel(const PanelStyle& style, const Rect& rect, const Paint& paint) {
  Paint leaning = paint;
  leaning.transform = paint.transform * Affine{.yAxis = {style.skew, 1}, .origin = {-style.skew * rect.Center().y, 0}};
  if (rect.IsEmpty() || IsInvisible(leaning) || !(paint.fill.amount > 0)) return;
  const float radius = Clamp(style.radius, 0, std::floor(std::min(rect.width, rect.height)) / 2);
  // Its pixels are looked up now, as though it were drawn now, whether or not it is.
  Stack drawn{.style = style, .rect = rect, .paint = paint};
  if (HasShadow(style)) drawn.shadow = MaskFor({.radius = radius, .blur = std::max(style.shadowBlur, 0.0f)}, leaning);
  if (HasFill(style)) drawn.fill = MaskFor({.radius = radius}, leaning);
  if (HasEdge(style)) drawn.edge = MaskFor({.radius = radius, .ringWidth = style.edgeWidth}, leaning);
  if (stack_ && stack_->style == style && stack_->rect == rect && stack_->paint == paint) {
    ++stack_->copies;
    return;
  }
  DrawStack();
  stack_ = std::move(drawn);
  // One that hides the whole screen drops all drawn before it at once, while the pictures that the frame lacks are counted.
  const Rect box = SitsOnPixels(leaning) ? Snapped(rect, leaning.transform) : rect;
  if (HasFill(style) && paint.fill.amount >= 1 &&
      HidesTheScreen({.radius = radius}, stack_->fill, box, leaning, {Tinted(style.top, paint), Tinted(style.bottom, paint)}))
    DrawStack();
}

void DrawList::DrawStack() {
  if (!stack_) return;
  // Let go of first, as drawing it opens and closes clips, which would draw it again.
  const Stack stack = *std::exchange(stack_, std::nullopt);
  const PanelStyle& style = stack.style;
  const Paint& paint = stack.paint;
  Paint leaning = paint;
  leaning.transform = paint.transform * Affine{.yAxis = {style.skew, 1}, .origin = {-style.skew * stack.rect.Center().y, 0}};
  Filled(stack.rect, leaning, [&] {
    const Rect box = SitsOnPixels(leaning) ? Snapped(stack.rect, leaning.transform) : stack.rect;
    const float radius = Clamp(style.radius, 0, std::floor(std::min(stack.rect.width, stack.rect.height)) / 2);
    const PanelMask::Shape shadowShape{.radius = radius, .blur = std::max(style.shadowBlur, 0.0f)};
    const PanelMask::Shape fillShape{.radius = radius};
    const PanelMask::Shape edgeShape{.radius = radius, .ringWidth = style.edgeWidth};
    const Rect cast{box.x + style.shadowOffset.x, box.y + style.shadowOffset.y, box.width, box.height};
    const Gradient shadow{Tinted(style.shadow, paint)};
    const Gradient fill{Tinted(style.top, paint), Tinted(style.bottom, paint), box, style.horizontal};
    const Gradient edge{Tinted(style.edge, paint)};
    // The fill and the edge have no ink outside the outline; within clips that take in all of it, as a rounded cell's clip takes
    // in the panels of its size, cutting would only split their corners into slivers.
    const bool uncut = IsInsideClips(box, radius, leaning.transform);

    // Where the copies together let less than half a level of what lies beneath show through, the middle of all but the top
    // one's fill is hidden, and so is all drawn under it. What the copies drew between their fills, a shadow and perhaps an
    // edge over the fill beneath, showed only through the top one, and no more than the rounding of the layers left out.
    const auto shared = [&]() -> std::optional<Gradient> {
      if (stack.copies < 2 || !HasFill(style)) return std::nullopt;
      const float alpha = std::min(fill.top.a, fill.bottom.a);
      const auto through = [&](float layer) { return std::pow(1 - layer, static_cast<float>(stack.copies)); };
      if (!(alpha > 0) || through(alpha) * 255 >= 0.5f) return std::nullopt;
      const auto brightest = [](const Color& color) { return std::max({color.r, color.g, color.b}); };
      const float beneath = std::max(brightest(fill.top), brightest(fill.bottom));
      // A layer between two fills changes what shows of the one beneath at most by its light or its shade of that.
      const auto change = [&](const Color& layer) { return std::max(brightest(layer), layer.a * beneath); };
      float between = HasShadow(style) ? change(shadow.top) : 0;
      const float inside = std::min(PanelMask::Of(fillShape)->Corner(), std::min(box.width, box.height) / 2);
      if (HasEdge(style)) {
        const auto ring = PanelMask::Of(edgeShape);
        if (ring->Corner() > inside || ring->SideInk(stack.edge.scale) > inside) between += change(edge.top);
      }
      constexpr float LevelsLeftOut = 1.5f;
      if ((1 - alpha) / alpha * between * 255 > LevelsLeftOut) return std::nullopt;
      const auto together = [&](const Color& color) { return color * ((1 - through(color.a)) / color.a); };
      return Gradient{together(fill.top), together(fill.bottom), fill.across, fill.horizontal};
    }();
    // A shadow's middle lies under the shared middle or the fill's solid rim around it: inside the edge, and clear of the
    // rounded corners on at least one axis.
    const bool shadowHidden = [&] {
      if (!shared || !HasShadow(style)) return false;
      const Vector2 scale = leaning.transform.Scale();
      const float pixel = 1 / std::max(std::min(scale.x, scale.y), MinScale);
      const float corner = PanelMask::Of(shadowShape)->Corner();
      const float across = std::min(corner, cast.width / 2) - std::abs(style.shadowOffset.x);
      const float up = std::min(corner, cast.height / 2) - std::abs(style.shadowOffset.y);
      return std::min(across, up) >= (HasEdge(style) ? style.edgeWidth : 0) + pixel && std::max(across, up) >= radius + pixel;
    }();

    for (int copy = 1; copy <= stack.copies; ++copy) {
      if (HasShadow(style))
        AddMask(shadowShape, stack.shadow, cast, leaning, shadow, false, shadowHidden ? Slices::Rim : Slices::All);
      if (HasFill(style)) {
        AddMask(fillShape, stack.fill, box, leaning, fill, uncut, shared ? Slices::Rim : Slices::All);
        if (shared && copy == stack.copies) AddMask(fillShape, stack.fill, box, leaning, *shared, uncut, Slices::Middle);
      }
      if (HasEdge(style)) AddMask(edgeShape, stack.edge, box, leaning, edge, uncut);
    }
  });
}

TextureRegion DrawList::MaskFor(PanelMask::Shape shape, const Paint& paint) const {
  return textures_.Get(*PanelMask::Of(shape), LargerScale(paint.transform), !paint.moving);
}

bool DrawList::HidesTheScreen(PanelMask::Shape shape, const TextureRegion& region, const Rect& rect, const Paint& paint,
                              const Gradient& gradient) const {
  // A square one, on whole pixels and at the scale it was made at, is solid up to the pixels along its edge: a fill that takes in
  // the screen hides all before it, as a full screen's backdrop does.
  return shape.ringWidth <= 0 && shape.blur <= 0 && shape.radius <= 0 && SitsOnPixels(paint) &&
         region.HasScale(LargerScale(paint.transform)) && gradient.top.a >= 1 && gradient.bottom.a >= 1 &&
         Covers(rect, paint.transform);
}

void DrawList::AddMask(PanelMask::Shape shape, const TextureRegion& region, const Rect& rect, const Paint& paint,
                       const Gradient& gradient, bool uncut, Slices slices) {
  const auto mask = PanelMask::Of(shape);
  const float margin = -region.area.x;
  const float side = std::min(mask->Corner(), rect.width / 2) + margin;
  const float end = std::min(mask->Corner(), rect.height / 2) + margin;
  // A mask's middle is solid white, unless it is a ring's or fades.
  const bool solidMiddle = shape.ringWidth <= 0 && shape.blur <= 0;
  if (slices != Slices::Middle && HidesTheScreen(shape, region, rect, paint, gradient)) DropCovered();
  AddSlices(region, {side, end, side, end}, Grown(rect, margin), paint.transform, gradient, shape.ringWidth > 0, uncut,
            solidMiddle, mask->SideInk(region.scale), slices);
}

void DrawList::AddSlices(const TextureRegion& region, const SpriteBorder& border, const Rect& rect, const Affine& transform,
                         const Gradient& gradient, bool hollow, bool uncut, bool solidMiddle, float sideInk, Slices slices) {
  const auto xs = Divide(rect.x, rect.width, border.left, border.right);
  const auto ys = Divide(rect.y, rect.height, border.bottom, border.top);
  const auto us = Divide(region.area.x, region.area.width, border.left, border.right);
  const auto vs = Divide(region.area.y, region.area.height, border.bottom, border.top);
  // The span of a slice on the screen and in the picture, from the outer side of a hollow one's side to as far as it has ink.
  struct Span {
    float low;
    float high;
    float from;
    float to;

    void TrimTo(float ink, bool fromHigh) {
      const float kept = to > from ? std::min(ink / (to - from), 1.0f) : 1;
      if (fromHigh) {
        low = high - (high - low) * kept;
        from = to - (to - from) * kept;
      } else {
        high = low + (high - low) * kept;
        to = from + (to - from) * kept;
      }
    }
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const bool middle = row == 1 && column == 1;
      if (xs[column] >= xs[column + 1] || ys[row] >= ys[row + 1] || (hollow && middle)) continue;
      if (slices == (middle ? Slices::Rim : Slices::Middle)) continue;
      Span across{xs[column], xs[column + 1], us[column], us[column + 1]};
      Span up{ys[row], ys[row + 1], vs[row], vs[row + 1]};
      if (hollow && (row == 1) != (column == 1)) (row == 1 ? across : up).TrimTo(sideInk, (row == 1 ? column : row) == 2);
      const auto corner = [&](bool right, bool top) {
        const Vector2 point{right ? across.high : across.low, top ? up.high : up.low};
        return PolygonCorner{transform * point, region.UvAt({right ? across.to : across.from, top ? up.to : up.from}),
                             gradient.At(point)};
      };
      AddPolygon(region.texture, std::array{corner(false, false), corner(true, false), corner(true, true), corner(false, true)},
                 uncut, region.opaque || (middle && solidMiddle));
    }
  }
}

void DrawList::DrawText(const TextLayout& text, const TextInk& ink, const Rect& rect, const Paint& paint) {
  DrawStack();
  const Vector2 origin = text.Origin(rect);
  const Rect block{origin.x, origin.y - text.Size().y, text.Size().x, text.Size().y};
  if (IsInvisible(paint) || IsClippedAway(Grown(block, ink.outlineWidth + ink.shadowOffset.Magnitude()), paint.transform)) return;

  const float outline = ink.outline.a > 0 ? ink.outlineWidth : 0;
  const auto faded = [&](const Color& color) { return color.WithAlpha(color.a * ink.color.a); };
  if (ink.shadow.a > 0)
    AddGlyphs(text, ink.visibleCharacters, origin + ink.shadowOffset, outline, paint, faded(ink.shadow), false);
  if (outline > 0) AddGlyphs(text, ink.visibleCharacters, origin, outline, paint, faded(ink.outline), false);
  AddGlyphs(text, ink.visibleCharacters, origin, 0, paint, ink.color, true);
}

void DrawList::AddGlyphs(const TextLayout& text, int visible, Vector2 origin, float outline, const Paint& paint,
                         const Color& color, bool face) {
  const float scale = LargerScale(paint.transform);
  const bool onPixels = SitsOnPixels(paint);
  for (const TextLayout::Piece& piece : text.Pieces()) {
    if (piece.character >= visible) continue;
    Paint pen = {paint.transform * Affine::Translation(origin + piece.position), paint.color, paint.blend, {}, paint.moving};
    if (piece.glyph) {
      const TextureRegion region = textures_.Get(piece.glyph->Outlined(outline), scale, !paint.moving);
      if (onPixels && region.HasScale(scale)) pen.transform.origin.y = std::round(pen.transform.origin.y);
      const bool tagged = face && piece.color;
      AddQuad(region, region.area, pen.transform,
              Tinted(tagged ? piece.color->WithAlpha(piece.color->a * color.a) : color, paint));
    } else if (face) {
      pen.color.a *= color.a;
      DrawSprite(*piece.sprite, {0, 0, piece.spriteSize.x, piece.spriteSize.y}, pen);
    }
  }
}

void DrawList::DrawLine(std::span<const LinePoint> points, const Paint& paint, const Sprite* sprite) {
  DrawStack();
  if (points.size() < 2 || IsInvisible(paint)) return;
  const float scale = LargerScale(paint.transform);
  const float widest = std::ranges::max(points, {}, &LinePoint::width).width * scale;
  const TextureRegion region = sprite ? textures_.Get(*sprite, std::max(widest / sprite->Size().y, MinScale), false) : White();
  const auto at = [&](std::size_t index) { return paint.transform * points[std::min(index, points.size() - 1)].position; };

  // A cut across the ribbon: a one-pixel fringe that fades out, the body, and the other fringe.
  const auto section = [&](std::size_t index) {
    const Vector2 before = (at(index) - at(index == 0 ? 0 : index - 1)).Normalized();
    const Vector2 after = (at(index + 1) - at(index)).Normalized();
    const Vector2 along = (before + after).Normalized();
    const Vector2 side = Vector2{-along.y, along.x} / std::max({Dot(along, before), Dot(along, after), 0.5f});
    const float width = points[index].width * scale;
    const float half = std::max(width - 1, 0.0f) / 2;
    const Color color = Tinted(points[index].color, paint) * Clamp01(width);
    const float u = region.uv.x + region.uv.width * static_cast<float>(index) / static_cast<float>(points.size() - 1);
    const Vector2 top{u, region.uv.y};
    const Vector2 bottom{u, region.uv.y + region.uv.height};
    return std::array<PolygonCorner, 4>{{{at(index) + side * (half + 1), top, Color::Clear()},
                                         {at(index) + side * half, top, color},
                                         {at(index) - side * half, bottom, color},
                                         {at(index) - side * (half + 1), bottom, Color::Clear()}}};
  };
  auto from = section(0);
  for (std::size_t index = 1; index < points.size(); ++index) {
    const auto to = section(index);
    for (int band = 0; band < 3; ++band)
      AddPolygon(region.texture, std::array{from[band], from[band + 1], to[band + 1], to[band]});
    from = to;
  }
}

void DrawList::DrawCutOut(const Rect& rect, std::span<const Hole> holes, const Paint& paint) {
  DrawStack();
  if (IsInvisible(paint)) return;
  const TextureRegion white = White();
  const Color color = Tinted(Color::White(), paint);
  const auto corner = [&](Vector2 point, const Color& shade) { return PolygonCorner{point, white.uv.Min(), shade}; };
  const auto outlineOf = [&](const Hole& hole, float margin) {
    auto outline = RoundedOutline(Grown(hole.rect, margin), hole.radius + margin, HoleCornerSteps);
    for (Vector2& point : outline) point = paint.transform * point;
    return outline;
  };

  std::vector<Polygon> cover(1);
  for (const Vector2 point : paint.transform.Corners(rect)) cover[0].push_back(corner(point, color));
  const float fringe = 1.5f / LargerScale(paint.transform);
  std::vector<std::vector<HalfPlane>> opened;
  for (const Hole& hole : holes) {
    if (hole.rect.IsEmpty()) continue;
    const auto inner = outlineOf(hole, 0);
    const auto outer = outlineOf(hole, fringe);
    std::vector<Polygon> rim;
    for (std::size_t from = 0; from < inner.size(); ++from) {
      const std::size_t to = (from + 1) % inner.size();
      rim.push_back({corner(inner[from], Color::Clear()), corner(outer[from], color), corner(outer[to], color),
                     corner(inner[to], Color::Clear())});
    }
    for (const auto& sides : opened) rim = Subtract(std::move(rim), sides);

    // The bounding box goes first, which keeps the slanted cuts short and their seams tight.
    auto& sides = opened.emplace_back();
    AppendSides(paint.transform.Corners(Grown(hole.rect, fringe)), sides);
    AppendSides(outer, sides);
    cover = Subtract(std::move(cover), sides);
    cover.insert(cover.end(), rim.begin(), rim.end());
  }
  PushClip(rect, paint.transform);
  for (const Polygon& piece : cover) AddPolygon(white.texture, piece, false, white.opaque);
  PopClip();
}

void DrawList::PushClip(const Rect& rect, const Affine& transform, float radius, ClipMemo* memo) {
  DrawStack();
  const Rect area{rect.x, rect.y, std::max(rect.width, 0.0f), std::max(rect.height, 0.0f)};
  PushPolygonClip(RoundedOutline(area, radius, radius > 0 ? ClipCornerSteps : 0), transform);
  clipShapes_.back() = {.pixels = transform.Bounds(area), .rounded = radius > 0};
  if (!memo || recording_) return;
  Recording& recording = recording_.emplace(Recording{.memo = *memo, .depth = clipStarts_.size()});
  if (memo->clip_ != clipPlanes_) {
    recording.rewrites = true;
    memo->Keep(0);
    memo->clip_ = clipPlanes_;
  }
}

void DrawList::PushPolygonClip(std::span<const Vector2> points, const Affine& transform) {
  std::vector<Vector2> outline;
  for (const Vector2 point : points) outline.push_back(transform * point);
  clipStarts_.push_back(clipPlanes_.size());
  clipShapes_.emplace_back();
  AppendSides(outline, clipPlanes_);
  if (recording_) Repeats(ClipMemo::StepKind::Push, nullptr, {}, std::span(clipPlanes_).subspan(clipStarts_.back()));
}

void DrawList::PopClip() {
  DrawStack();
  if (recording_ && clipStarts_.size() == recording_->depth) {
    EmitRepeated();
    recording_->memo.Keep(recording_->rewrites ? recording_->memo.steps_.size() : recording_->repeated);
    recording_.reset();
  } else if (recording_) {
    Repeats(ClipMemo::StepKind::Pop, nullptr, {}, {});
  }
  clipPlanes_.resize(clipStarts_.back());
  clipStarts_.pop_back();
  clipShapes_.pop_back();
}

void DrawList::DropClips() {
  DrawStack();
  if (recording_) {
    EmitRepeated();
    recording_->memo.Keep(0);
    recording_->memo.clip_.clear();
    recording_.reset();
  }
  clipPlanes_.clear();
  clipStarts_.clear();
  clipShapes_.clear();
}

bool DrawList::IsClippedAway(const Rect& rect, const Affine& transform) const {
  if (!transform.Bounds(rect).Overlaps({0, 0, screenSize_.x, screenSize_.y})) return true;
  const auto corners = transform.Corners(rect);
  return std::ranges::any_of(clipPlanes_, [&](const HalfPlane& plane) {
    return std::ranges::all_of(corners, [&](Vector2 corner) { return plane.Depth(corner) <= 0; });
  });
}

bool DrawList::IsInsideClips(const Rect& rect, float radius, const Affine& transform) const {
  if (clipPlanes_.empty()) return false;
  // Where the outline runs along a clip's, as that of a panel of the clip's own size does, the two meet up to rounding.
  constexpr float Slack = 0.01f;
  const auto outline = RoundedOutline(rect, radius, radius > 0 ? ClipCornerSteps : 0);
  return std::ranges::all_of(outline, [&](Vector2 point) {
    const Vector2 pixel = transform * point;
    return std::ranges::all_of(clipPlanes_, [&](const HalfPlane& plane) { return plane.Depth(pixel) >= -Slack; });
  });
}

bool DrawList::Covers(const Rect& rect, const Affine& transform) const {
  // Pieces that a clip's memo holds back come before it, but would be let out after it.
  if (recording_ || !transform.IsAxisAligned()) return false;
  // A clip hides nothing where it takes in the whole screen, as that of a picture filling it does.
  constexpr float Slack = 0.01f;
  const Vector2 corners[] = {{0, 0}, {screenSize_.x, 0}, {0, screenSize_.y}, screenSize_};
  for (const HalfPlane& plane : clipPlanes_) {
    if (std::ranges::any_of(corners, [&plane](Vector2 corner) { return plane.Depth(corner) < -Slack; })) return false;
  }
  const Rect pixels = transform.Bounds(rect);
  return pixels.x <= 0 && pixels.y <= 0 && pixels.x + pixels.width >= screenSize_.x && pixels.y + pixels.height >= screenSize_.y;
}

void DrawList::DropCovered() {
  covered_ = true;
  lights_.clear();
  batches_.clear();
  RasterUpkeep::Covered(textures_);
}

TextureRegion DrawList::White() const {
  // Pieces held back come before what is drawn now, and it should join their batch as it would have.
  if (recording_ && recording_->heldTexture) return textures_.White(recording_->heldTexture);
  return textures_.White(batches_.empty() ? nullptr : batches_.back().texture);
}

void DrawList::AddQuad(const TextureRegion& region, const Rect& rect, const Affine& transform, const Color& color) {
  const auto at = transform.Corners(rect);
  const Vector2 low = region.uv.Min();
  const Vector2 high = region.uv.Max();
  const PolygonCorner corners[] = {
      {at[0], {low.x, high.y}, color}, {at[1], high, color}, {at[2], {high.x, low.y}, color}, {at[3], low, color}};
  AddPolygon(region.texture, corners, false, region.opaque);
}

void DrawList::AddPolygon(const Texture* texture, std::span<const PolygonCorner> corners, bool uncut, bool opaque) {
  // Of no colour and hiding nothing, as a faint light that fades out is near its end, it leaves every pixel as it was.
  if (std::ranges::all_of(corners, [](const PolygonCorner& corner) {
        const Color& color = corner.color;
        return ToByte(color.r) == 0 && ToByte(color.g) == 0 && ToByte(color.b) == 0 && ToByte(color.a) == 0;
      })) {
    return;
  }
  if (recording_ && Repeats(ClipMemo::StepKind::Polygon, texture, corners, {}, opaque)) return;
  Cut(texture, corners, uncut ? clipPlanes_.size() : 0, opaque);
  if (recording_) recording_->memo.steps_.back().pieceEnd = recording_->memo.pieceEnds_.size();
}

/// A slanted clip line is smoothed: the pixel-wide strip along it becomes a polygon of its own, which fades out.
void DrawList::Cut(const Texture* texture, std::span<const PolygonCorner> corners, std::size_t firstPlane, bool opaque) {
  for (std::size_t index = firstPlane; index < clipPlanes_.size(); ++index) {
    const HalfPlane& plane = clipPlanes_[index];
    const float fringe = plane.Fringe();
    const HalfPlane body = plane.Inset(fringe);
    if (std::ranges::all_of(corners, [&](const PolygonCorner& corner) { return body.Depth(corner.position) >= 0; })) continue;
    Cut(texture, body.Cut(corners), index + 1, opaque);
    if (fringe == 0) return;
    Polygon strip = plane.Inset(-fringe).Cut(body.Opposite().Cut(corners));
    for (PolygonCorner& corner : strip) corner.color = corner.color * (plane.Depth(corner.position) + fringe);
    return Cut(texture, strip, index + 1, opaque);
  }
  if (corners.size() < 3) return;
  if (recording_) {
    ClipMemo& memo = recording_->memo;
    memo.pieceCorners_.insert(memo.pieceCorners_.end(), corners.begin(), corners.end());
    memo.pieceEnds_.push_back(memo.pieceCorners_.size());
  }
  Emit(texture, corners, opaque);
}

bool DrawList::Repeats(ClipMemo::StepKind kind, const Texture* texture, std::span<const PolygonCorner> corners,
                       std::span<const HalfPlane> sides, bool opaque) {
  Recording& recording = *recording_;
  ClipMemo& memo = recording.memo;
  if (!recording.rewrites) {
    const std::size_t step = recording.repeated;
    if (step < memo.steps_.size() && memo.steps_[step].kind == kind && memo.steps_[step].texture == texture &&
        memo.steps_[step].opaque == opaque && std::ranges::equal(memo.Corners(step), corners) &&
        std::ranges::equal(memo.Sides(step), sides)) {
      ++recording.repeated;
      if (memo.steps_[step].pieceEnd > (step == 0 ? 0 : memo.steps_[step - 1].pieceEnd)) recording.heldTexture = texture;
      return true;
    }
    EmitRepeated();
    memo.Keep(step);
    recording.rewrites = true;
  }
  memo.corners_.insert(memo.corners_.end(), corners.begin(), corners.end());
  memo.sides_.insert(memo.sides_.end(), sides.begin(), sides.end());
  memo.steps_.push_back({kind, texture, opaque, memo.corners_.size(), memo.sides_.size(), memo.pieceEnds_.size()});
  return false;
}

void DrawList::EmitRepeated() {
  Recording& recording = *recording_;
  if (recording.rewrites) return;
  const ClipMemo& memo = recording.memo;
  std::size_t piece = 0;
  for (std::size_t step = 0; step < recording.repeated; ++step) {
    for (; piece < memo.steps_[step].pieceEnd; ++piece) {
      const std::size_t start = piece == 0 ? 0 : memo.pieceEnds_[piece - 1];
      Emit(memo.steps_[step].texture, std::span(memo.pieceCorners_).subspan(start, memo.pieceEnds_[piece] - start),
           memo.steps_[step].opaque);
    }
  }
  recording.heldTexture = nullptr;
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, std::span<const PolygonCorner> corners, bool opaque) {
  // A batch costs the device about as much as blending and filtering this many pixels.
  constexpr float PixelsWorthABatch = 128 * 128;
  float doubled = 0;  // Twice the area, in pixels.
  for (std::size_t index = 0; index < corners.size(); ++index) {
    doubled += Cross(corners[index].position, corners[(index + 1) % corners.size()].position);
  }
  const bool large = std::abs(doubled) / 2 >= PixelsWorthABatch;
  Batch* last = batches_.empty() ? nullptr : &batches_.back();
  // As most polygons are drawn: small, after others of their texture drawn in the usual way.
  if (!large && last && last->texture == texture && !last->opaque && !last->exact) return *last;

  const bool hides =
      opaque && std::ranges::all_of(corners, [](const PolygonCorner& corner) { return ToByte(corner.color.a) == 255; });
  // The texel under each pixel's centre lies as far from it as the texel under the first corner lies from that corner, and
  // that distance is whole, as it is for a picture drawn at the scale it was rasterised at, on whole pixels.
  const auto offset = [&](const PolygonCorner& corner) {
    return Vector2{corner.uv.x * static_cast<float>(texture->Width()) - corner.position.x,
                   corner.uv.y * static_cast<float>(texture->Height()) - (screenSize_.y - corner.position.y)};
  };
  constexpr float Tolerance = 1.0f / 1024;
  const Vector2 first = offset(corners.front());
  const bool exact = std::abs(first.x - std::round(first.x)) < Tolerance && std::abs(first.y - std::round(first.y)) < Tolerance &&
                     std::ranges::all_of(
                         corners,
                         [&](const PolygonCorner& corner) {
                           const Vector2 other = offset(corner);
                           return std::abs(other.x - first.x) < Tolerance && std::abs(other.y - first.y) < Tolerance;
                         });
  const bool fits = last && last->texture == texture && (hides || !last->opaque) && (exact || !last->exact);
  if (fits && !(large && ((hides && !last->opaque) || (exact && !last->exact)))) return *last;
  lights_.clear();
  // A battle's frame has thousands of vertices in a batch: room for a few hundred spares most of the growing.
  constexpr std::size_t TypicalVertices = 256;
  Batch& started = batches_.emplace_back(Batch{.texture = texture, .opaque = large && hides, .exact = large && exact});
  started.vertices.reserve(TypicalVertices);
  started.indices.reserve(TypicalVertices * 3 / 2);
  return started;
}

void DrawList::Emit(const Texture* texture, std::span<const PolygonCorner> corners, bool opaque) {
  Batch& batch = BatchFor(texture, corners, opaque);
  const int first = static_cast<int>(batch.vertices.size());
  for (const auto& [position, uv, color] : corners) {
    batch.vertices.push_back(
        {{position.x, screenSize_.y - position.y}, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, uv});
  }
  if (TakenInByLight(batch, static_cast<std::size_t>(first))) {
    batch.vertices.resize(static_cast<std::size_t>(first));
    return;
  }
  for (int index = first + 2; index < static_cast<int>(batch.vertices.size()); ++index) {
    batch.indices.push_back(first);
    batch.indices.push_back(index - 1);
    batch.indices.push_back(index);
  }
}

bool DrawList::TakenInByLight(Batch& batch, std::size_t first) {
  const std::span<Vertex> added = std::span(batch.vertices).subspan(first);
  if (std::ranges::any_of(added, [](const Vertex& vertex) { return vertex.color[3] != 0; })) {
    lights_.clear();
    return false;
  }
  // Light only adds where it falls, in any order, up to where what lies beneath hides it: the same light at the same place as
  // one since the last polygon that hides anything is that one with twice the colour, while that fits. Lights that stack, such
  // as the glows of the effects on one figure, each with a few alive, lie a few polygons apart.
  constexpr std::size_t LookedBack = 8;
  const auto fits = [](const Vertex& one, const Vertex& other) {
    return one.position == other.position && one.uv == other.uv && std::ranges::all_of(std::array{0, 1, 2}, [&](int channel) {
             return one.color[channel] + other.color[channel] <= 255;
           });
  };
  const auto same =
      std::find_if(lights_.rbegin(), lights_.rbegin() + std::min(lights_.size(), LookedBack), [&](const Light& light) {
        return light.corners == added.size() &&
               std::ranges::equal(std::span(batch.vertices).subspan(light.start, light.corners), added, fits);
      });
  if (same == lights_.rbegin() + std::min(lights_.size(), LookedBack)) {
    lights_.push_back({first, added.size()});
    return false;
  }
  const std::span<Vertex> before = std::span(batch.vertices).subspan(same->start, same->corners);
  for (std::size_t index = 0; index < before.size(); ++index) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
      before[index].color[channel] = static_cast<std::uint8_t>(before[index].color[channel] + added[index].color[channel]);
    }
  }
  return true;
}

std::span<const PolygonCorner> ClipMemo::Corners(std::size_t step) const {
  const std::size_t start = step == 0 ? 0 : steps_[step - 1].cornerEnd;
  return std::span(corners_).subspan(start, steps_[step].cornerEnd - start);
}

std::span<const HalfPlane> ClipMemo::Sides(std::size_t step) const {
  const std::size_t start = step == 0 ? 0 : steps_[step - 1].sideEnd;
  return std::span(sides_).subspan(start, steps_[step].sideEnd - start);
}

void ClipMemo::Keep(std::size_t step) {
  steps_.resize(step);
  const Step* last = step == 0 ? nullptr : &steps_.back();
  corners_.resize(last ? last->cornerEnd : 0);
  sides_.resize(last ? last->sideEnd : 0);
  pieceEnds_.resize(last ? last->pieceEnd : 0);
  pieceCorners_.resize(pieceEnds_.empty() ? 0 : pieceEnds_.back());
}

bool DrawsFrom(std::span<const DrawList::Batch> batches, std::span<const TextureChange> changes) {
  for (const DrawList::Batch& batch : batches) {
    const auto changed = std::ranges::any_of(changes, [&batch](const auto& change) { return change.texture == batch.texture; });
    if (!changed) continue;
    const auto width = static_cast<float>(batch.texture->Width());
    const auto height = static_cast<float>(batch.texture->Height());
    for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
      Vector2 least{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
      Vector2 most{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
      for (std::size_t corner = first; corner < first + 3; ++corner) {
        const Vector2 uv = batch.vertices[static_cast<std::size_t>(batch.indices[corner])].uv;
        least = {std::min(least.x, uv.x), std::min(least.y, uv.y)};
        most = {std::max(most.x, uv.x), std::max(most.y, uv.y)};
      }
      const int left = static_cast<int>(std::floor(least.x * width)) - 1;
      const int top = static_cast<int>(std::floor(least.y * height)) - 1;
      const PixelRect read{left, top, static_cast<int>(std::ceil(most.x * width)) + 1 - left,
                           static_cast<int>(std::ceil(most.y * height)) + 1 - top};
      for (const TextureChange& change : changes) {
        if (change.texture != batch.texture) continue;
        const PixelRect both = read.Intersection(change.texels);
        if (both.width > 0 && both.height > 0) return true;
      }
    }
  }
  return false;
}

}  // namespace Vorlan::Engine

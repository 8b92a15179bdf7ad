/*
 * Turns a glyph of a Pango font into a white raster at the scale asked for. Callers with the same
 * font and index share one object while somebody holds it, and that object keeps its own grown
 * variants. Rasterising fills the glyph's Cairo path and then strokes it to grow it.
 */
#include "Engine/Graphics/Glyph.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Cairo.h"

namespace Vorlan::Engine {
namespace {

/// Glyphs keep their fractional places along a line; twice the columns keep them sharp there.
constexpr float Oversampling = 2;
constexpr float MaxPixels = 1024;

float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

}  // namespace

std::shared_ptr<const Glyph> Glyph::Of(PangoFont* font, std::uint32_t index) {
  // Weak entries let unused glyphs go. A live glyph holds a reference to its font, so the pointer
  // in its key cannot come to mean another font meanwhile.
  static std::map<std::pair<PangoFont*, std::uint32_t>, std::weak_ptr<const Glyph>> glyphs;
  if (!font || index == PANGO_GLYPH_EMPTY) return nullptr;
  auto& known = glyphs[{font, index}];
  if (auto glyph = known.lock()) return glyph;

  PangoRectangle ink{};
  pango_font_get_glyph_extents(font, index, &ink, nullptr);
  if (ink.width <= 0 || ink.height <= 0) return nullptr;
  // Pango's y runs down from the baseline: ink from -10 with a height of 12 gets its bottom at -2
  // and its top at 10.
  const Rect area{FromPango(ink.x), -FromPango(ink.y + ink.height), FromPango(ink.width), FromPango(ink.height)};
  auto glyph = std::make_shared<const Glyph>(font, index, area, 0);
  known = glyph;
  return glyph;
}

Glyph::Glyph(PangoFont* font, std::uint32_t index, const Rect& ink, float spread)
    : font_(g_object_ref(font)), index_(index), ink_(ink), spread_(spread) {}

Glyph::~Glyph() { g_object_unref(font_); }

const Glyph& Glyph::Outlined(float width) const {
  if (width <= 0) return *this;
  auto& outline = outlines_[width];
  // Made from the plain ink, so a width asked of an outlined glyph replaces its spread rather than
  // adding to it. The map owns the result, so the reference lasts as long as this glyph.
  if (!outline) outline = std::make_shared<const Glyph>(font_, index_, ink_, width);
  return *outline;
}

Raster Glyph::Rasterise(float scale) const {
  scale = std::min(scale, MaxPixels / (std::max(ink_.width, ink_.height) + 2 * spread_));
  const float left = std::floor((ink_.x - spread_) * scale) - 1;
  const float bottom = std::floor((ink_.y - spread_) * scale) - 1;
  const float width = std::ceil((ink_.x + ink_.width + spread_) * scale) + 1 - left;
  const float height = std::ceil((ink_.y + ink_.height + spread_) * scale) + 1 - bottom;
  Raster raster{Bitmap(static_cast<int>(width * Oversampling), static_cast<int>(height)),
                {left / scale, bottom / scale, width / scale, height / scale}};

  const auto context = DrawOn(raster.bitmap);
  cairo_t* cairo = context.get();
  // Puts the pen `bottom + height` rows below the top: row 11 for a bottom of -3 and 14 rows.
  cairo_translate(cairo, -left * Oversampling, bottom + height);
  cairo_scale(cairo, scale * Oversampling, scale);
  PangoGlyphInfo info{.glyph = index_, .geometry = {}, .attr = {}};
  PangoGlyphString glyphs{};
  glyphs.num_glyphs = 1;
  glyphs.glyphs = &info;
  pango_cairo_glyph_string_path(cairo, font_, &glyphs);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_fill_preserve(cairo);
  // Half of a stroke falls inside the path, hence twice the spread.
  cairo_set_line_width(cairo, 2 * spread_);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo);
  return raster;
}

}  // namespace Vorlan::Engine

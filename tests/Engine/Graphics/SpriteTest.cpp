/*
 * Draws small SVG texts and bitmaps through Sprite and checks the pixels, sizes and errors that
 * come back. A drawing is built by Svg, read by Sprite::FromSvg or Sprite::Decode, and then drawn
 * whole, drawn by window or cut into a part named by its id. LetDrawingsGo acts on the drawings of
 * more than one sprite at once, so tests that count what it returns first empty that shared state.
 * Expected pixels mostly come from another way of drawing the same picture, not from stored
 * images.
 */
#include <gmock/gmock.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <thread>

#include "Core/Log.h"
#include "Engine/Graphics/FontMap.h"
#include "Engine/Graphics/Png.h"
#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Both arguments go into the markup unescaped, so attributes bring their own quotes. The root gets
// no size unless attributes give it one, which is why Svg("") serves below as a drawing to be
// refused.
std::string Svg(std::string_view attributes, std::string_view body = {}) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
}

TEST(Sprite, ParametersFillPlaceholdersAndCannotAddMarkup) {
  // The fallbacks nest: a is used if it is given, else b, else blue. The 4 by 4 rectangle covers
  // the whole drawing, so one pixel tells which of them won.
  const auto svg = Svg(R"(viewBox="0 0 4 4")", R"svg(<rect width="4" height="4" fill="var(--a, var(--b, rgb(0,0,255)))"/>)svg");
  // Parameters are filled in as the text is read, so each set needs a sprite of its own.
  const auto colorWith = [&](const SpriteParameters& given) {
    return Sprite::FromSvg("s", svg, given)->Rasterise(1).bitmap.At(1, 1).ToHtml();
  };
  EXPECT_EQ(colorWith({}), "#0000FF");
  EXPECT_EQ(colorWith({{"b", "#0f0"}}), "#00FF00");
  EXPECT_EQ(colorWith({{"a", "#f00"}, {"b", "#0f0"}}), "#FF0000");
  // The value tries to close the fill attribute and add a green rectangle on top. It stays one
  // attribute value instead, which is no colour, and the shape comes out in black, the initial
  // fill of SVG.
  EXPECT_EQ(colorWith({{"a", R"(#f00"/><rect width="4" height="4" fill="#0f0)"}}), "#000000");
}

TEST(Sprite, ADrawingThatWasLetGoDrawsAndCutsOutAsBefore) {
  const auto sprite =
      Sprite::FromSvg("s", Svg(R"(viewBox="0 0 40 20")",
                               R"(<rect id="hat" x="4" y="2" width="20" height="10" fill="#f00"/><circle cx="30" cy="12" )"
                               R"(r="6" fill="#00f" opacity=".5"/>)"));
  // The reference has to be taken before the first LetDrawingsGo, so that the later pictures are
  // compared with one from a drawing that was never let go.
  const Bitmap before = sprite->Rasterise(2).bitmap;
  Sprite::LetDrawingsGo();
  EXPECT_EQ(sprite->Rasterise(2).bitmap.pixels, before.pixels);
  Sprite::LetDrawingsGo();
  // Cutting out a part comes straight after letting go, so Part too has to work without the
  // drawing at hand. The rectangle is 20 wide, which leaves 4 of the 24 for the margin.
  const auto hat = sprite->Part("hat");
  ASSERT_TRUE(hat);
  EXPECT_NEAR(hat->Size().x, 24, 0.01) << "its outline and the margin round it";
  Sprite::LetDrawingsGo();
  EXPECT_EQ(sprite->Rasterise(2).bitmap.pixels, before.pixels);
}

TEST(Sprite, OnlyTheDrawingsThatHaveDrawnNothingSinceAMomentLetGo) {
  const auto svg = Svg(R"(viewBox="0 0 4 4")", R"(<rect width="4" height="3" fill="#f00"/>)");
  const auto before = Sprite::FromSvg("before", svg);
  const auto since = Sprite::FromSvg("since", svg);
  // Without a moment every drawing goes. This clears what is held so far, so that the counts below
  // come only from the two sprites here.
  Sprite::LetDrawingsGo();
  const Bitmap drawn = before->Rasterise(1).bitmap;
  // The clock has to move on between the drawing of the first sprite and the moment. With equal
  // times the first would not count as drawn before it.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const auto moment = std::chrono::steady_clock::now();
  // This draws after the moment and so keeps the second sprite's drawing from the next call. Equal
  // pixels also show that both sprites, made from one text, draw alike.
  EXPECT_EQ(since->Rasterise(1).bitmap.pixels, drawn.pixels);
  // Only the first sprite last drew before the moment, hence 1.
  EXPECT_EQ(Sprite::LetDrawingsGo(moment), 1);
  EXPECT_EQ(Sprite::LetDrawingsGo(moment), 0) << "what is let go is gone";
  // Drawing brings back what was let go, so the last call finds two drawings again.
  EXPECT_EQ(before->Rasterise(1).bitmap.pixels, drawn.pixels);
  EXPECT_EQ(Sprite::LetDrawingsGo(), 2) << "both, once the first has drawn again";
}

// The text of a drawing is set in the fonts of the game's labels, on whichever thread draws it, rather than chosen among every
// font installed for each size anew.
TEST(Sprite, ADrawingsTextIsSetInTheGamesFontsOnEveryThread) {
  const auto sprite = Sprite::FromSvg(
      "s", Svg(R"(viewBox="0 0 40 20")", R"(<text x="2" y="16" font-family="'M PLUS 2'" font-size="16" fill="#fff">力</text>)"));
  // Pango keeps its default font map for each thread, so a new thread starts without whatever the
  // main one has set. The join keeps the sprite, captured by reference, alive until the thread is
  // done.
  std::thread([&] {
    const Bitmap drawn = sprite->Rasterise(2).bitmap;
    // Alpha is the top byte of a pixel. One pixel that is not clear is enough to show that the
    // glyph was drawn.
    EXPECT_TRUE(std::ranges::any_of(drawn.pixels, [](std::uint32_t pixel) { return (pixel >> 24) != 0; }));
    // The default has to be read on this same thread and after the drawing, as another thread
    // would answer with its own.
    EXPECT_EQ(pango_cairo_font_map_get_default(), GameFontMap());
  }).join();
}

TEST(Sprite, APartIsCutOutAroundTheDrawingsZero) {
  // The viewBox runs from -50 to 50 across and from -100 to 0 down, so the drawing's zero is the
  // middle of its bottom edge. The rectangle's centre is at 20, -75 there, and as a frame counts y
  // upwards, the part's centre is expected at 20, 75.
  const auto sprite =
      Sprite::FromSvg("s", Svg(R"(viewBox="-50 -100 100 100")", R"(<rect id="hat" x="10" y="-80" width="20" height="10"/>)"));
  const auto hat = sprite->Part("hat");
  ASSERT_TRUE(hat);
  EXPECT_NEAR(hat->Frame().Center().x, 20, 0.01);
  EXPECT_NEAR(hat->Frame().Center().y, 75, 0.01);
  EXPECT_EQ(hat->AlphaAt({0.5f, 0.5f}), 1);
  // AlphaAt takes fractions of the size, with y from the bottom. 0.7 across is -50 + 70 = 20, and
  // 0.75 up is -75 in the drawing, inside the rectangle; 0.25 up is -25, where nothing is drawn.
  EXPECT_EQ(sprite->AlphaAt({0.7f, 0.75f}), 1);
  EXPECT_EQ(sprite->AlphaAt({0.7f, 0.25f}), 0);
  EXPECT_FALSE(sprite->Part("cape"));
}

// A window of a drawing is drawn through a copy cut to it. The vector library's arithmetic depends a little on where the window
// starts: gradients may round the other way, and an edge may shade a pixel a few steps differently.
TEST(Sprite, AWindowOfADrawingHasThePixelsOfThatPartOfTheWhole) {
  // Gradients, patterns, masks and percentages are placed by a bounding box, a viewport or user
  // space. A copy cut to a window has to leave all of these where they were in the whole, or its
  // pixels shift.
  const std::string drawings[] = {
      Svg(R"(viewBox="0 0 120 90")", R"svg(
      <defs>
        <linearGradient id="sky" x2="0.3" y2="1"><stop offset="0" stop-color="#3a2470"/><stop offset="1" stop-color="#ffc060"/></linearGradient>
        <radialGradient id="sun"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#f09070" stop-opacity="0"/></radialGradient>
        <pattern id="windows" width="7" height="5" patternUnits="userSpaceOnUse"><rect width="3" height="2" fill="#ffe0a0"/></pattern>
        <clipPath id="hill"><path d="M0 90Q40 40 120 70V90z"/></clipPath>
      </defs>
      <rect width="120" height="90" fill="url(#sky)"/>
      <circle cx="70" cy="35" r="30" fill="url(#sun)"/>
      <g opacity="0.6"><rect x="8" y="20" width="40" height="60" fill="url(#windows)"/></g>
      <rect width="120" height="90" fill="#4c3c6c" clip-path="url(#hill)"/>
      <path d="M3 88L117 7" stroke="#fff" stroke-width="1.3"/>)svg"),
      // A pattern whose tile is wider than a window and draws a group of its own in its far corner, reached through a use and
      // a stretching group; lengths in percent; a viewBox centred in a viewport of another shape.
      Svg(R"(width="130" height="90" viewBox="-10 -10 100 80" style="opacity:.9")", R"svg(
      <defs>
        <path id="tuft" d="M-6 0l3-9 3 9z" fill="#7ad08a" opacity=".55"/>
        <pattern id="meadow" width="31" height="19" patternUnits="userSpaceOnUse">
          <use href="#tuft" x="27" y="16"/><rect width="4" height="4" fill="#fff0a8"/>
        </pattern>
      </defs>
      <rect x="-10" y="-10" width="100%" height="50%" fill="#243a6c"/>
      <g transform="translate(-10 10) scale(1.5)"><rect width="70" height="40" fill="url(#meadow)"/></g>
      <g opacity=".5"><circle cx="80%" cy="20" r="15" fill="#f06"/></g>)svg"),
      // No viewBox; a filter, which reads beyond a window.
      Svg(R"(width="90" height="70")", R"svg(
      <filter id="soft"><feGaussianBlur stdDeviation="3"/></filter>
      <rect width="90" height="70" fill="#123"/>
      <circle cx="40" cy="30" r="20" fill="#fc0" filter="url(#soft)"/>
      <g opacity=".4"><rect x="10" y="10" width="70" height="30" fill="#0cf"/></g>)svg"),
      // Masks in either unit, over nested translucent groups that turn; a gradient in user space with lengths in percent.
      Svg(R"(viewBox="5 8 110 80")", R"svg(
      <defs>
        <linearGradient id="fade" gradientUnits="userSpaceOnUse" x1="10%" x2="90%"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient>
        <mask id="wide" maskUnits="userSpaceOnUse" x="0" y="0" width="120" height="90"><rect width="120" height="90" fill="url(#fade)"/></mask>
        <mask id="round" maskContentUnits="objectBoundingBox"><circle cx=".5" cy=".5" r=".4" fill="#fff"/></mask>
      </defs>
      <rect x="5" y="8" width="110" height="80" fill="#246"/>
      <g mask="url(#wide)"><rect x="10" y="10" width="100" height="70" fill="#f80"/></g>
      <rect x="20" y="20" width="60" height="50" fill="#0f8" mask="url(#round)"/>
      <g opacity=".7" transform="rotate(20 60 45)"><g opacity=".6"><rect x="30" y="30" width="70" height="30" fill="#80f"/></g></g>)svg"),
      // A viewBox that is cut to its viewport; a skewed gradient in user space; a clip path in the bounding box's units that
      // turns; a translucent group used twice.
      Svg(R"(width="100" height="70" viewBox="-50 -50 100 100" preserveAspectRatio="xMidYMid slice")", R"svg(
      <defs>
        <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="10" cy="-10" r="40" gradientTransform="skewX(20)"><stop offset="0" stop-color="#ff0"/><stop offset="1" stop-color="#00f"/></radialGradient>
        <linearGradient id="bands" gradientUnits="userSpaceOnUse" x1="-50%" x2="50%" spreadMethod="reflect"><stop offset="0" stop-color="#f00"/><stop offset=".2" stop-color="#0f0"/></linearGradient>
        <clipPath id="slant" clipPathUnits="objectBoundingBox" transform="rotate(10)"><rect x=".1" y=".1" width=".6" height=".8"/></clipPath>
        <g id="tile" opacity=".8"><rect x="-10" y="-10" width="20" height="20" fill="url(#bands)"/></g>
      </defs>
      <rect x="-50" y="-50" width="100" height="100" fill="url(#glow)"/>
      <rect x="-40" y="0" width="80" height="40" fill="url(#bands)" clip-path="url(#slant)"/>
      <use href="#tile" transform="translate(20 -20) rotate(30)"/>
      <use href="#tile" x="-25" y="-25" opacity=".5"/>)svg"),
      // A pattern drawing a translucent group, stretched past a window's size by a transform given as a style.
      Svg(R"(viewBox="0 0 120 90")", R"svg(
      <pattern id="checks" width="12" height="10" patternUnits="userSpaceOnUse">
        <g opacity=".5"><rect x="6" y="5" width="6" height="5" fill="#ff0"/></g><rect width="3" height="3" fill="#0ff"/>
      </pattern>
      <rect width="120" height="90" fill="#222"/>
      <g style="transform:scale(8)"><rect width="15" height="11" fill="url(#checks)"/></g>)svg"),
  };
  // A scale that is no whole number puts edges between pixels: a side of 90 becomes 123.3.
  constexpr float Scale = 1.37f;
  for (const std::string& drawing : drawings) {
    const auto sprite = Sprite::FromSvg("s", drawing);
    const PixelRect bounds = *sprite->RasterBounds(Scale);
    const Bitmap whole = sprite->Rasterise(Scale).bitmap;
    // Bounds that start at zero and match the whole picture let a window's corner serve directly
    // as an index into the whole's pixels.
    ASSERT_EQ(bounds, (PixelRect{0, 0, whole.width, whole.height}));
    // An inner window, the bottom right corner, a strip over the full width, a single pixel and a
    // square. The fixed ones fit even the smallest drawing, 90 by 70, which is about 123 by 96
    // pixels at this scale.
    const PixelRect windows[] = {{17, 9, 50, 41},
                                 {bounds.width - 30, bounds.height - 20, 30, 20},
                                 {0, 61, bounds.width, 3},
                                 {5, 5, 1, 1},
                                 {60, 30, 25, 25}};
    for (const PixelRect& window : windows) {
      const Bitmap part = sprite->RasteriseWindow(Scale, window);
      // The sizes are asserted, not merely expected, because the loops below index part.pixels by
      // the window's sides.
      ASSERT_EQ(part.width, window.width);
      ASSERT_EQ(part.height, window.height);
      // Counts channels, not pixels: one pixel can add up to four.
      int apart = 0;
      for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
          const std::uint32_t made = part.pixels[static_cast<std::size_t>(y * window.width + x)];
          const std::uint32_t wanted = whole.pixels[static_cast<std::size_t>((window.y + y) * whole.width + window.x + x)];
          for (int shift = 0; shift < 32; shift += 8) {
            // The shift binds before the mask, so this takes one byte of each pixel. The casts to
            // int keep a negative difference from wrapping round.
            const int difference = std::abs(static_cast<int>(made >> shift & 0xff) - static_cast<int>(wanted >> shift & 0xff));
            ASSERT_LE(difference, 12) << drawing << "\n" << window.x << "," << window.y << " + " << x << "," << y;
            // A step of one is taken as rounding and not counted; no channel may be more than 12
            // steps off.
            if (difference > 1) ++apart;
          }
        }
      }
      // The division drops the remainder: 50 by 41 pixels allow 20 such channels, while the window
      // of one pixel allows none.
      EXPECT_LE(apart, window.width * window.height / 100) << drawing << "\n" << window.x << "," << window.y;
    }
  }
  // A sprite made from pixels has no raster bounds, so the result must be checked before it is
  // used, unlike above, where each sprite comes from an SVG.
  EXPECT_FALSE(Sprite::FromPixels("p", Bitmap(4, 4))->RasterBounds(1));
}

TEST(Sprite, ASoftDrawingIsWorthNoMorePixelsThanItsLongestSideAsks) {
  const auto glow = Sprite::FromSvg("g", Svg(R"(viewBox="0 0 64 32" data-max-side="16")", R"(<circle r="9"/>)"));
  // The longest side is 64 and the attribute asks for 16, so 16 / 64 = 0.25. Without the attribute
  // there is no limit.
  EXPECT_FLOAT_EQ(glow->MostScale(), 0.25f);
  EXPECT_EQ(Sprite::FromSvg("s", Svg(R"(viewBox="0 0 64 32")"))->MostScale(), std::numeric_limits<float>::infinity());
}

TEST(Sprite, PngSurvivesARoundTrip) {
  Bitmap bitmap(2, 1);
  bitmap.pixels = {0xff102030, 0x80800000};
  // The scale of 3 changes nothing: a sprite of pixels gives back its own 2 by 1 bitmap. Decode is
  // handed PNG bytes here and SVG text in the next test, and tells them apart itself.
  EXPECT_EQ(Sprite::Decode("p", Png::Encode(bitmap))->Rasterise(3).bitmap.pixels, bitmap.pixels);
}

TEST(Sprite, BadDataIsAnErrorThatNamesTheSprite) {
  const std::string png = Png::Encode(Bitmap(8, 8));
  // In the last case byte 16 follows the PNG signature (8), the chunk length (4) and the chunk
  // type (4), so it is the top byte of the width. Setting it to 0x7f turns 8 into 2130706440,
  // which has to be reported as too large and not as damage.
  const std::pair<std::string, std::string_view> cases[] = {
      {"<svg>\n<g>\n</svg>", "Gem:3:"},
      {Svg(""), "Gem is not an SVG drawing with a size"},
      {Svg(R"svg(viewBox="0 0 1 1" fill="var(--tint)")svg"), "\"tint\" has no value"},
      {Svg(R"(viewBox="0 0 9 9" data-slice="1 2")"), "data-slice"},
      {Svg(R"(viewBox="0 0 9 9" data-max-side="0")"), "data-max-side"},
      {Svg(R"(viewBox="0 0 9 9" data-max-side="wide")"), "data-max-side"},
      {Svg(R"(viewBox="0 0 9 9" data-bleed="4")"), "data-bleed takes two numbers"},
      {Svg(R"(viewBox="0 0 9 9" data-bleed="4 -1")"), "data-bleed"},
      {Svg(R"(viewBox="0 0 9 9" data-keep="9 0")"), "data-keep"},
      {Svg(R"(viewBox="0 0 9 9" data-keep="10 9")"), "data-keep is larger than the drawing"},
      {png.substr(0, png.size() / 2), "Gem is a damaged PNG"},
      {std::string(png).replace(16, 1, "\x7f"), "Gem is larger than"},
  };
  for (const auto& [bytes, message] : cases) {
    EXPECT_THAT([&] { Sprite::Decode("Gem", bytes); }, ThrowsMessage<Failure>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Vorlan::Engine

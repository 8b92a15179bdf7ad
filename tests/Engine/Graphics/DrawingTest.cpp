#include <functional>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Ui/Canvas.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/NotedSprite.h"

namespace Vorlan::Engine {
namespace {

constexpr Color Red{1, 0, 0};

/// A picture of the screen, read from the bottom left. Channels are rounded to eighths, since graphics devices differ slightly.
struct Shot {
  Bitmap bitmap;

  std::string operator()(int x, int y) const {
    const Color color = bitmap.At(x, bitmap.height - 1 - y) * 8;
    return (Color{std::round(color.r), std::round(color.g), std::round(color.b), 8} * 0.125f).ToHtml();
  }
};

Shot Draw(const Window::Painter& paint) { return {Window(Display::Offscreen, {100, 100}).Capture({100, 100}, paint)}; }

// Batches drawn before would show otherwise only where they read texels that changed, filtering reading one texel round a
// triangle's own.
TEST(Drawing, BatchesDrawFromTheTexelsUnderTheirTrianglesAndThoseRoundThem) {
  struct Blank final : Texture {
    Blank() : Texture(100, 100) {}
    void Upload(int, int, const Bitmap&) override {}
  };
  const Blank drawn;
  const Blank other;
  const DrawList::Batch batch{
      .texture = &drawn, .vertices = {{.uv = {0.2F, 0.2F}}, {.uv = {0.3F, 0.2F}}, {.uv = {0.2F, 0.3F}}}, .indices = {0, 1, 2}};
  const std::vector batches{batch};
  const struct {
    TextureChange change;
    bool isRead;
  } cases[] = {
      {{&drawn, {24, 24, 2, 2}}, true},    {{&drawn, {30, 20, 2, 2}}, true},  {{&drawn, {17, 20, 2, 5}}, false},
      {{&drawn, {40, 40, 10, 10}}, false}, {{&other, {24, 24, 2, 2}}, false},
  };
  for (const auto& [change, isRead] : cases) {
    EXPECT_EQ(DrawsFrom(batches, std::span(&change, 1)), isRead) << change.texels.x << "," << change.texels.y;
  }
}

TEST(Drawing, APanelsEdgeIsPixelExactAtAnyScale) {
  for (const float scale : {1.0f, 1.37f, 2.0f}) {
    const Shot shot = Draw([&](DrawList& list) {
      const PanelStyle style{.top = Red, .bottom = Red, .radius = 8, .edge = Color::White(), .edgeWidth = 2};
      list.DrawPanel(style, {0, 0, 40, 40}, {Affine::From({10.3f, 10.3f}, 0, {scale, scale})});
    });
    const int inside = 10 + RoundToInt(2 * scale);
    EXPECT_THAT((std::array{shot(9, 30), shot(10, 30), shot(inside - 1, 30), shot(inside, 30), shot(10, 10)}),
                testing::ElementsAre("#000000", "#FFFFFF", "#FFFFFF", "#FF0000", "#000000"))
        << scale;
  }
}

TEST(Drawing, ClipsNestAndFillsGrowFromTheirSide) {
  const Shot shot = Draw([](DrawList& list) {
    list.PushClip({0, 0, 50, 100}, {});
    list.PushClip({-100, 0, 100, 50}, Affine::Scaling({-1, 1}));
    list.DrawBox({0, 0, 100, 100}, {.color = Red});
    list.PopClip();
    list.PopClip();
    list.DrawBox({0, 90, 100, 10}, {.fill = {FillMethod::Right, 0.25f}});
    list.DrawBox({60, 0, 40, 40}, {.fill = {FillMethod::Clockwise, 0.75f}});
  });
  EXPECT_THAT((std::array{shot(49, 49), shot(50, 49), shot(49, 50)}), testing::ElementsAre("#FF0000", "#000000", "#000000"));
  EXPECT_THAT((std::array{shot(74, 95), shot(75, 95)}), testing::ElementsAre("#000000", "#FFFFFF"));
  EXPECT_THAT((std::array{shot(90, 30), shot(90, 10), shot(70, 10), shot(70, 30)}),
              testing::ElementsAre("#FFFFFF", "#FFFFFF", "#FFFFFF", "#000000"));
}

TEST(Drawing, WhatLiesWellInsideOneClipIsStillCutByTheOthers) {
  const Shot shot = Draw([](DrawList& list) {
    // Inside the rounded clip's straight middle, across the square one nested in it.
    list.PushClip({0, 0, 100, 100}, {}, 10);
    list.PushClip({30, 30, 40, 40}, {});
    list.DrawBox({20, 40, 60, 20}, {});
    list.PopClip();
    list.PopClip();
    // Well inside the square clip, across the rounded corner of the one around it.
    list.PushClip({10, 60, 30, 30}, {}, 15);
    list.PushClip({0, 50, 50, 50}, {});
    list.DrawBox({10, 60, 14, 14}, {.color = Red});
    list.PopClip();
    list.PopClip();
  });
  EXPECT_THAT((std::array{shot(25, 45), shot(35, 45), shot(65, 55), shot(75, 55)}),
              testing::ElementsAre("#000000", "#FFFFFF", "#FFFFFF", "#000000"));
  EXPECT_THAT((std::array{shot(11, 61), shot(20, 70), shot(23, 64)}), testing::ElementsAre("#000000", "#FF0000", "#FF0000"));
}

TEST(Drawing, ACutOutDimsAllButItsHolesExactlyOnce) {
  const Hole holes[] = {{{10, 10, 40, 40}}, {{35, 35, 40, 40}, 20}};
  const Shot shot = Draw([&](DrawList& list) { list.DrawCutOut({0, 0, 100, 100}, holes, {.color = Red.WithAlpha(0.5f)}); });
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const Vector2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float outside = std::min(std::max(std::abs(pixel.x - 30), std::abs(pixel.y - 30)), Distance(pixel, {55, 55})) - 20;
      if (outside < -0.5f || outside > 2) ASSERT_EQ(shot(x, y), outside < 0 ? "#000000" : "#800000") << x << "," << y;
    }
  }
}

/// A disc of `colour` amid clear pixels, with a speck of ink in each corner if asked.
SpritePtr Disc(std::uint32_t colour, bool speck = false) {
  constexpr int Side = 40;
  Bitmap bitmap(Side, Side);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      if (Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, {22, 19}) < 9)
        bitmap.pixels[y * Side + x] = colour;
    }
  }
  if (speck) {
    for (const int corner : {0, Side - 1, Side * (Side - 1), Side * Side - 1}) bitmap.pixels[corner] = 0x01010101;
  }
  return Sprite::FromPixels("disc", std::move(bitmap));
}

/// A bar of `colour` across the diagonal, square at its ends, amid clear pixels, with a speck of ink in the two corners that it
/// misses if asked.
SpritePtr Bar(std::uint32_t colour, bool speck = false) {
  constexpr int Side = 40;
  Bitmap bitmap(Side, Side);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const Vector2 from{static_cast<float>(x) + 0.5f - Side / 2.0f, static_cast<float>(y) + 0.5f - Side / 2.0f};
      if (std::abs(from.x + from.y) < 24 && std::abs(from.x - from.y) < 6) bitmap.pixels[y * Side + x] = colour;
    }
  }
  if (speck) {
    for (const int corner : {Side - 1, Side * (Side - 1)}) bitmap.pixels[corner] = 0x01010101;
  }
  return Sprite::FromPixels("bar", std::move(bitmap));
}

/// A flat oval of `colour` that fills a picture of 320 by 80 pixels.
SpritePtr Oval(std::uint32_t colour) {
  Bitmap bitmap(320, 80);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const Vector2 from{(static_cast<float>(x) + 0.5f) / 160 - 1, (static_cast<float>(y) + 0.5f) / 40 - 1};
      if (from.SqrMagnitude() < 1) bitmap.pixels[y * bitmap.width + x] = colour;
    }
  }
  return Sprite::FromPixels("oval", std::move(bitmap));
}

/// Keeps no pixels, for looking at draw lists alone.
struct NoDevice final : ITextureFactory {
  struct NoTexture final : Texture {
    using Texture::Texture;
    void Upload(int, int, const Bitmap&) override {}
  };
  std::unique_ptr<Texture> CreateTexture(int width, int height) override { return std::make_unique<NoTexture>(width, height); }
};

std::size_t TrianglesOf(DrawList& list) {
  std::size_t count = 0;
  for (const DrawList::Batch& batch : list.Batches()) count += batch.indices.size() / 3;
  return count;
}

/// The triangles of a frame of `drawing`, once the frame has ended and what it began aside is made.
std::size_t TrianglesOfAFrame(RasterStore& textures, const std::function<void(DrawList&)>& drawing) {
  DrawList list(textures, {100, 100});
  drawing(list);
  textures.EndFrame();
  RasterJobs::WaitUntilIdle();
  return TrianglesOf(list);
}

/// What the triangles cover, overlaps counted again.
float AreaOf(const std::vector<DrawList::Batch>& batches) {
  float area = 0;
  for (const DrawList::Batch& batch : batches) {
    for (std::size_t index = 0; index + 2 < batch.indices.size(); index += 3) {
      const auto corner = [&](std::size_t at) {
        return batch.vertices[static_cast<std::size_t>(batch.indices[index + at])].position;
      };
      area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
  }
  return area;
}

TEST(Drawing, APanelsEdgeIsDrawnOnlyAlongItself) {
  NoDevice device;
  RasterStore textures(device);
  DrawList list(textures, {300, 200});
  list.DrawPanel({.radius = 8, .edge = Color::White(), .edgeWidth = 2}, {50, 50, 200, 100}, {});
  // Its corners and the few pixels of its sides that have ink, rather than the whole depth of its corners along each side.
  EXPECT_GT(AreaOf(list.Batches()), 2 * (200 + 100) * 2);
  EXPECT_LT(AreaOf(list.Batches()), 3000);
}

TEST(Drawing, ASpriteIsDrawnOnlyWhereItHasInkAndLooksTheSame) {
  const Rect place{-20, -20, 40, 40};
  // Gliding and turned, so that filtering reads the neighbours of every inked pixel. The small disc is drawn as the box round
  // its ink; the large one, centred on the corner of the shot, as that box less its corners.
  struct Case {
    Vector2 at;
    float scale;
    std::pair<int, int> inside;
  };
  for (const auto& [at, scale, inside] : {Case{{50.3f, 49.6f}, 1.7f, {53, 55}}, Case{{0.3f, -0.4f}, 12, {20, 20}}}) {
    const Paint paint{.transform = Affine::From(at, 30, {scale, scale}), .moving = true};
    const auto shoot = [&](const SpritePtr& sprite) {
      return Draw([&](DrawList& list) { list.DrawSprite(*sprite, place, paint); });
    };
    for (const auto make : {Disc, Bar}) {
      const Shot trimmed = shoot(make(0xffff0000, false));
      const Shot whole = shoot(make(0xffff0000, true));
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_EQ(trimmed(x, y), whole(x, y)) << x << "," << y << " at " << scale;
      }
    }
    EXPECT_EQ(shoot(Disc(0xffff0000))(inside.first, inside.second), "#FF0000") << scale;
  }

  NoDevice device;
  RasterStore textures(device);
  const auto areaOf = [&](const SpritePtr& sprite, float scale) {
    DrawList list(textures, {1000, 1000});
    list.DrawSprite(*sprite, place, {Affine::From({500, 500}, 0, {scale, scale})});
    return AreaOf(list.Batches());
  };
  // The disc's bounding box and a pixel round it; on a large drawing, less its corners, which then cover more than the
  // triangles that cut them off cost.
  EXPECT_EQ(areaOf(Disc(0xffff0000), 1), 20 * 20);
  EXPECT_LT(areaOf(Disc(0xffff0000), 12), 0.9f * 20 * 20 * 12 * 12);
  // Slanted, in two triangles as well, along it; large, round it by as many as pay.
  EXPECT_LT(areaOf(Bar(0xffff0000), 1), 0.5f * 40 * 40);
  EXPECT_EQ(areaOf(Bar(0xffff0000, true), 1), 40 * 40);
  EXPECT_LT(areaOf(Oval(0xffff0000), 8), 0.87f * 40 * 40 * 8 * 8);
  EXPECT_EQ(areaOf(Disc(0xffff0000, true), 12), 40 * 40 * 12 * 12);
  EXPECT_EQ(areaOf(Sprite::FromPixels("blank", Bitmap(8, 8)), 1), 0);
}

TEST(Drawing, ALightTooFaintToAddAnythingIsLeftOut) {
  NoDevice device;
  RasterStore textures(device);
  const auto triangles = [&](float alpha) {
    return TrianglesOfAFrame(textures, [&](DrawList& list) {
      list.DrawSprite(*Disc(0xffffffff), {0, 0, 40, 40}, {.color = Color::White().WithAlpha(alpha), .blend = Blend::Additive});
    });
  };
  EXPECT_EQ(triangles(0.001f), 0);
  EXPECT_EQ(triangles(0.01f), 2);
}

/// A soft light that fades from white in its middle to nothing at its rim, filling a picture of 64 pixels a side.
SpritePtr SoftLight() {
  constexpr int Side = 64;
  Bitmap bitmap(Side, Side);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const float from = Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, {32, 32}) / 32;
      const auto ink = static_cast<std::uint32_t>(std::lround(255 * Clamp01(1 - from) * Clamp01(1 - from)));
      bitmap.pixels[y * Side + x] = ink * 0x01010101u;
    }
  }
  return Sprite::FromPixels("soft", std::move(bitmap));
}

TEST(Drawing, AFaintPictureIsDrawnOnlyWhereItChangesAPixel) {
  const SpritePtr light = SoftLight();
  const Rect place{0, 0, 64, 64};
  const struct Case {
    const char* what;
    Paint paint;
    bool trimmed;
  } cases[] = {
      {"a faint light", {.transform = Affine::Translation({20, 30}), .color = {1, 1, 1, 0.02f}, .blend = Blend::Additive}, true},
      {"a fainter one, gliding",
       {.transform = Affine::From({10.3f, 20.6f}, 0, {1.37f, 1.37f}),
        .color = {1, 0.5f, 0.2f, 0.006f},
        .blend = Blend::Additive,
        .moving = true},
       true},
      {"a faint veil", {.transform = Affine::Translation({20, 30}), .color = {0.2f, 0.3f, 1, 0.03f}}, true},
      {"a bright light", {.transform = Affine::Translation({20, 30}), .color = {1, 1, 1, 0.5f}, .blend = Blend::Additive}, false},
  };
  NoDevice device;
  RasterStore textures(device);
  for (const Case& test : cases) {
    // Over light and dark, which a veil changes most.
    const auto backdrop = [](DrawList& list) {
      list.DrawBox({0, 0, 60, 150}, {.color = Color::White()});
      list.DrawBox({60, 0, 90, 150}, {.color = {0.1f, 0.4f, 0.2f}});
    };
    const auto shoot = [&](bool whole) {
      return Window(Display::Offscreen, {150, 150}).Capture({150, 150}, [&](DrawList& list) {
        backdrop(list);
        // A picture without a border drawn sliced is one quad over all of it.
        if (whole) return list.DrawSlicedSprite(*light, place, test.paint);
        list.DrawSprite(*light, place, test.paint);
      });
    };
    const Bitmap trimmed = shoot(false);
    const Bitmap whole = shoot(true);
    for (std::size_t index = 0; index < whole.pixels.size(); ++index)
      ASSERT_EQ(trimmed.pixels[index], whole.pixels[index]) << test.what << " at " << index % 150 << "," << index / 150;

    DrawList list(textures, {150, 150});
    list.DrawSprite(*light, place, test.paint);
    const float drawn = AreaOf(list.Batches());
    const float all = std::abs(test.paint.transform.Determinant()) * place.width * place.height;
    if (test.trimmed) {
      EXPECT_LT(drawn, 0.8f * all) << test.what;
    } else {
      EXPECT_NEAR(drawn, all, 1) << test.what;
    }
    textures.EndFrame();
  }
}

TEST(Drawing, APanelThatARoundedClipTakesInWholeIsNotCutIntoSlivers) {
  const auto drawn = [](DrawList& list, float shift) {
    list.PushClip({20, 20, 60, 40}, {}, 6);
    list.DrawPanel({.top = Red, .bottom = Red, .radius = 6}, {20 + shift, 20, 60, 40}, {});
    list.PopClip();
  };
  NoDevice device;
  RasterStore textures(device);
  const auto triangles = [&](float shift) { return TrianglesOfAFrame(textures, [&](DrawList& list) { drawn(list, shift); }); };
  // Of the clip's own shape, its nine slices as they are; moved out across the clip's side, cut along the clip.
  EXPECT_EQ(triangles(0), 18);
  EXPECT_GT(triangles(10), 18);

  const Shot whole = Draw([&](DrawList& list) { drawn(list, 0); });
  EXPECT_THAT((std::array{whole(20, 20), whole(21, 40), whole(50, 59), whole(79, 59)}),
              testing::ElementsAre("#000000", "#FF0000", "#FF0000", "#000000"));
  const Shot moved = Draw([&](DrawList& list) { drawn(list, 10); });
  EXPECT_THAT((std::array{moved(25, 40), moved(31, 40), moved(79, 40), moved(80, 40), moved(79, 20)}),
              testing::ElementsAre("#000000", "#FF0000", "#FF0000", "#000000", "#000000"));
}

TEST(Drawing, APictureAtRestInARoundedClipIsDrawnFromPixelsCutForIt) {
  // Red over blue, squeezed to two thirds of its height.
  const SpritePtr flag = Sprite::FromSvg("flag", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
    <rect width="40" height="20" fill="#f00"/><rect y="20" width="40" height="20" fill="#00f"/></svg>)svg");
  const auto drawn = [&](DrawList& list, float shift) {
    const Affine moved = Affine::Translation({shift, 0});
    list.PushClip({20, 20, 60, 40}, moved, 10);
    list.DrawSprite(*flag, {20, 20, 60, 40}, {moved});
    list.PopClip();
  };
  NoDevice device;
  RasterStore textures(device);
  const auto triangles = [&](float shift) { return TrianglesOfAFrame(textures, [&](DrawList& list) { drawn(list, shift); }); };
  // Gliding, a frame at each place, it is cut along the clip every time.
  for (const float shift : {0.25f, 0.5f, 0.75f}) EXPECT_GT(triangles(shift), 20) << shift;
  // At rest, once its pixels are made, it is a rectangle. The first frame there draws it cut; the next begins its pixels aside,
  // and draws it cut unless a worker was quick enough to make them within the frame.
  EXPECT_GT(triangles(0), 20);
  (void)triangles(0);
  RasterJobs::WaitUntilIdle();
  EXPECT_EQ(triangles(0), 2);

  Window window(Display::Offscreen, {100, 100});
  const auto paint = [&](DrawList& list) { drawn(list, 0); };
  (void)window.Capture({100, 100}, paint);  // asked for, then begun aside
  RasterJobs::WaitUntilIdle();
  const Shot shot{window.Capture({100, 100}, paint)};
  EXPECT_THAT((std::array{shot(20, 20), shot(22, 22), shot(21, 29), shot(50, 39), shot(50, 40), shot(79, 59), shot(80, 40)}),
              testing::ElementsAre("#000000", "#000000", "#0000FF", "#0000FF", "#FF0000", "#000000", "#000000"));
}

// A list readied behind the screen before it is rehearsed ahead where it will show, in two frames, before its pictures' pixels
// are made: the first frame that shows it, a while later, draws each of its rounded portraits whole, from pixels cut for it
// meanwhile. So too where the screen beneath shows the same portrait larger all the while, whose pixels would stand in.
TEST(Drawing, APictureRehearsedAheadInARoundedClipIsDrawnWholeInItsFirstFrame) {
  const SpritePtr flag = Sprite::FromSvg("flag", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
    <rect width="40" height="40" fill="#f00"/></svg>)svg");
  const auto inClip = [&](DrawList& list) {
    list.PushClip({20, 20, 60, 40}, {}, 10);
    list.DrawSprite(*flag, {20, 20, 60, 40}, {});
    list.PopClip();
  };
  for (const bool larger : {false, true}) {
    const auto beneath = [&](DrawList& list) {
      if (larger) list.DrawSprite(*flag, {0, 0, 80, 80}, {});
    };
    NoDevice device;
    RasterStore textures(device);
    for (int frame = 0; frame < 2; ++frame) TrianglesOfAFrame(textures, beneath);
    for (int frame = 0; frame < 2; ++frame) {
      DrawList rehearsal(textures, {100, 100});
      RasterUpkeep::Rehearse(textures, [&] { inClip(rehearsal); }, true, true);
      TrianglesOfAFrame(textures, beneath);
    }
    for (int frame = 0; frame < 90; ++frame) TrianglesOfAFrame(textures, beneath);
    EXPECT_EQ(TrianglesOfAFrame(textures,
                                [&](DrawList& list) {
                                  beneath(list);
                                  inClip(list);
                                }),
              larger ? 4 : 2)
        << larger;
  }
}

TEST(Drawing, TheSameLightTwiceAtOnePlaceIsDrawnOnceWithItsColoursAdded) {
  const Paint light{.color = {0.25f, 0.25f, 0.25f, 1}, .blend = Blend::Additive};
  const Paint bright{.color = {0.75f, 0.75f, 0.75f, 1}, .blend = Blend::Additive};
  const Rect place{10, 10, 40, 40};
  using Step = std::function<void(DrawList&)>;
  const Step lit = [&](DrawList& list) { list.DrawBox(place, light); };
  const Step lighter = [&](DrawList& list) { list.DrawBox(place, bright); };
  const Step elsewhere = [&](DrawList& list) { list.DrawBox({12, 10, 40, 40}, light); };
  const Step hiding = [&](DrawList& list) { list.DrawBox({60, 60, 10, 10}, {}); };
  const struct {
    std::vector<Step> steps;
    std::size_t triangles;
    std::string colour;
  } cases[] = {
      {{lit, lit, elsewhere, lit}, 4, "#BFBFBF"},
      // Past what a colour holds, another is begun.
      {{lighter, lighter, lit}, 4, "#FFFFFF"},
      // What hides anything between the two keeps them apart, as the order then matters.
      {{lit, hiding, lit}, 6, "#808080"},
  };
  NoDevice device;
  RasterStore textures(device);
  for (const auto& [steps, triangles, colour] : cases) {
    const auto drawn = [&](DrawList& list) {
      for (const Step& step : steps) step(list);
    };
    DrawList list(textures, {100, 100});
    drawn(list);
    EXPECT_EQ(TrianglesOf(list), triangles) << colour;
    EXPECT_EQ(Draw(drawn)(11, 30), colour);
  }
}

/// A square of one opaque colour.
SpritePtr Plain(int side) {
  Bitmap pixels(side, side);
  std::ranges::fill(pixels.pixels, 0xff336699u);
  return Sprite::FromPixels("plain", std::move(pixels));
}

TEST(Drawing, AnOpaqueCoverHidesAllDrawnBeforeIt) {
  NoDevice device;
  RasterStore textures(device);
  const SpritePtr backdrop = Plain(10);
  const Rect screen{-1, -1, 102, 102};
  struct Case {
    const char* what;
    std::function<void(DrawList&)> cover;
    float area;
  };
  const Case cases[] = {
      {"an opaque sprite", [&](DrawList& list) { list.DrawSprite(*backdrop, screen, {}); }, 102 * 102},
      {"an opaque box", [&](DrawList& list) { list.DrawBox(screen, {}); }, 102 * 102},
      {"a translucent box", [&](DrawList& list) { list.DrawBox(screen, {.color = Red.WithAlpha(0.5f)}); }, 102 * 102 + 400},
      {"an additive sprite", [&](DrawList& list) { list.DrawSprite(*backdrop, screen, {.blend = Blend::Additive}); },
       102 * 102 + 400},
      {"a box short of an edge", [&](DrawList& list) { list.DrawBox({1, 0, 100, 100}, {}); }, 100 * 100 + 400},
      // The slices of a panel reach a pixel past its sides, where its edge fades.
      {"a square panel's solid fill",
       [&](DrawList& list) { list.DrawPanel({.top = Red, .bottom = Color::White()}, {0, 0, 100, 100}, {}); }, 102 * 102},
      {"a rounded panel", [&](DrawList& list) { list.DrawPanel({.top = Red, .bottom = Red, .radius = 8}, {0, 0, 100, 100}, {}); },
       102 * 102 + 400},
      {"a square panel that glides",
       [&](DrawList& list) { list.DrawPanel({.top = Red, .bottom = Red}, {0, 0, 100, 100}, {.moving = true}); }, 102 * 102 + 400},
      {"a turned sprite",
       [&](DrawList& list) { list.DrawSprite(*backdrop, {-100, -100, 200, 200}, {Affine::From({50, 50}, 45)}); },
       200 * 200 + 400},
      {"a box within a clip short of an edge",
       [&](DrawList& list) {
         list.PushClip({0, 0, 100, 90}, {});
         list.DrawBox(screen, {});
         list.PopClip();
       },
       100 * 90 + 400},
      {"a box within a clip round the whole screen",
       [&](DrawList& list) {
         list.PushClip({0, 0, 100, 100}, {});
         list.DrawBox(screen, {});
         list.PopClip();
       },
       100 * 100},
  };
  for (const Case& test : cases) {
    DrawList list(textures, {100, 100});
    list.DrawBox({10, 10, 20, 20}, {.color = Red});
    test.cover(list);
    EXPECT_NEAR(AreaOf(list.Batches()), test.area, 1) << test.what;
    textures.EndFrame();
  }

  // A square panel that takes in the screen is solid to its outermost pixels at any scale, so that nothing beneath them shows.
  constexpr Color Blue{0, 0, 1};
  for (const float scale : {1.0f, 1.37f}) {
    const Shot shot = Draw([&](DrawList& list) {
      list.DrawBox({0, 0, 100, 100}, {.color = Red});
      list.DrawPanel({.top = Blue, .bottom = Blue}, {0, 0, 100 / scale, 100 / scale}, {Affine::Scaling({scale, scale})});
    });
    EXPECT_THAT((std::array{shot(0, 0), shot(99, 99), shot(0, 99), shot(50, 50)}), testing::Each(testing::Eq("#0000FF")))
        << scale;
  }
}

TEST(Drawing, ALargePictureThatHidesAllBeneathOrLiesOnItsTexelsHasABatchThatSkipsBlendingOrFiltering) {
  NoDevice device;
  RasterStore textures(device);
  const SpritePtr opaque = Plain(200);
  const SpritePtr disc = Disc(0xffff0000);
  struct Case {
    const char* what;
    Paint paint;
    Rect place{0, 0, 200, 200};
    bool opaque = true;
    bool exact = true;
  };
  const Affine rest = Affine::Translation({300, 300});
  const Case cases[] = {
      {"at rest on whole pixels", {rest}},
      {"faded", {.transform = rest, .color = Color::White().WithAlpha(0.5f)}, {0, 0, 200, 200}, false},
      {"adding light", {.transform = rest, .blend = Blend::Additive}, {0, 0, 200, 200}, false},
      {"gliding", {.transform = Affine::Translation({300.3f, 300}), .moving = true}, {0, 0, 200, 200}, true, false},
      {"stretched", {rest}, {0, 0, 300, 300}, true, false},
      {"turned", {Affine::From({400, 400}, 90)}, {-100, -100, 200, 200}, true, false},
      {"too small to pay for a batch", {rest}, {0, 0, 200, 60}, false, false},
  };
  for (const Case& test : cases) {
    // Between gliding discs of the same texture, which need both.
    const Paint gliding{.transform = Affine::Translation({10.5f, 10.5f}), .moving = true};
    DrawList list(textures, {1000, 1000});
    list.DrawSprite(*disc, {0, 0, 40, 40}, gliding);
    list.DrawSprite(*opaque, test.place, test.paint);
    list.DrawSprite(*disc, {0, 0, 40, 40}, gliding);
    const auto& batches = list.Batches();
    ASSERT_EQ(batches.size(), test.opaque || test.exact ? 3 : 1) << test.what;
    EXPECT_EQ(batches[batches.size() / 2].opaque, test.opaque) << test.what;
    EXPECT_EQ(batches[batches.size() / 2].exact, test.exact) << test.what;
    EXPECT_FALSE(batches.front().opaque || batches.front().exact || batches.back().opaque || batches.back().exact) << test.what;
    textures.EndFrame();
  }
}

// A large panel's solid middle, as a modal's window has, hides what lies beneath it, and has a batch of its own that the device
// draws without blending; all that blends, or is too small to pay for a batch, keeps to the batch it is in.
TEST(Drawing, ALargePanelsSolidMiddleHasABatchThatSkipsBlending) {
  NoDevice device;
  RasterStore textures(device);
  constexpr Color Black{0, 0, 0};
  struct Case {
    const char* what;
    PanelStyle style;
    Rect place{100, 100, 200, 200};
    float opacity = 1;
    float opaqueArea = 0;
  };
  const Case cases[] = {
      {"a solid fill", {.top = Red, .bottom = Color::White(), .radius = 20}, {100, 100, 200, 200}, 1, 160 * 160},
      {"a faded one", {.top = Red, .bottom = Red, .radius = 20}, {100, 100, 200, 200}, 0.5f},
      {"a translucent fill", {.top = Red, .bottom = Red.WithAlpha(0.9f), .radius = 20}},
      {"a ring", {.radius = 20, .edge = Color::White(), .edgeWidth = 4}},
      {"a blurred shadow", {.radius = 20, .shadow = Black, .shadowBlur = 10}},
      {"a small fill", {.top = Red, .bottom = Red, .radius = 4}, {100, 100, 60, 60}},
  };
  for (const Case& test : cases) {
    DrawList list(textures, {1000, 1000});
    list.DrawPanel(test.style, test.place, {.color = Color::White().WithAlpha(test.opacity)});
    float opaqueArea = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.opaque) opaqueArea += AreaOf({batch});
    }
    EXPECT_NEAR(opaqueArea, test.opaqueArea, 1) << test.what;
    textures.EndFrame();
  }

  // Over red, the middle shows the fill alone and the rounded corners the red beside it, as when it blended.
  constexpr Color Blue{0, 0, 1};
  const Shot shot{Window(Display::Offscreen, {300, 300}).Capture({300, 300}, [&](DrawList& list) {
    list.DrawBox({0, 0, 300, 300}, {.color = Red});
    list.DrawPanel({.top = Blue, .bottom = Blue, .radius = 20}, {50, 50, 200, 200}, {});
  })};
  EXPECT_THAT((std::array{shot(150, 150), shot(60, 240), shot(51, 51), shot(50, 150)}),
              testing::ElementsAre("#0000FF", "#0000FF", "#FF0000", "#0000FF"));
}

TEST(Drawing, PanelsStackedAlikeDrawTheMiddleTheyShareOnceAndLookTheSame) {
  // A card as the theme draws one: a translucent gradient, an edge and a shadow cast downwards.
  const PanelStyle card{.top = Color::FromBytes(35, 45, 92, 245),
                        .bottom = Color::FromBytes(18, 24, 52, 245),
                        .radius = 12,
                        .edge = Color::FromBytes(74, 91, 166),
                        .edgeWidth = 2,
                        .shadow = {0, 0, 0, 0.3f},
                        .shadowBlur = 1,
                        .shadowOffset = {0, -3}};
  PanelStyle opaque = card;
  opaque.top = opaque.bottom = Red;
  PanelStyle translucent = card;
  translucent.top.a = translucent.bottom.a = 0.5f;
  // A light between the two fills would show through the top one by more than rounding.
  PanelStyle glowing = card;
  glowing.shadow = Color::White();
  const struct Case {
    const char* what;
    PanelStyle style;
    int copies;
    Paint paint;
    bool shared;
  } cases[] = {
      {"a card on its button", card, 2, {Affine::Translation({40, 20})}, true},
      {"gliding, scaled", card, 2, {.transform = Affine::From({30.4f, 10.7f}, 0, {1.37f, 1.37f}), .moving = true}, true},
      {"three opaque ones", opaque, 3, {Affine::Translation({40, 20})}, true},
      {"translucent ones", translucent, 2, {Affine::Translation({40, 20})}, false},
      {"with a light between", glowing, 2, {Affine::Translation({40, 20})}, false},
      {"faded in", card, 2, {.transform = Affine::Translation({40, 20}), .color = Color::White().WithAlpha(0.9f)}, false},
  };
  const Rect place{0, 0, 120, 150};
  NoDevice device;
  RasterStore textures(device);
  for (const Case& test : cases) {
    // Apart, as when anything is drawn between them.
    const auto drawn = [&](DrawList& list, bool apart) {
      list.DrawBox({0, 0, 100, 200}, {.color = Color::White()});
      list.DrawBox({100, 0, 100, 200}, {.color = Red});
      for (int copy = 0; copy < test.copies; ++copy) {
        if (apart) list.DrawBox({}, {});
        list.DrawPanel(test.style, place, test.paint);
      }
    };
    const auto areaOf = [&](bool apart) {
      DrawList list(textures, {200, 200});
      drawn(list, apart);
      const float area = AreaOf(list.Batches());
      textures.EndFrame();
      return area;
    };
    if (test.shared) {
      EXPECT_LT(areaOf(false), areaOf(true) - (test.copies - 1) * 0.5f * place.width * place.height) << test.what;
    } else {
      EXPECT_EQ(areaOf(false), areaOf(true)) << test.what;
    }

    const auto shoot = [&](bool apart) {
      return Window(Display::Offscreen, {200, 200}).Capture({200, 200}, [&](DrawList& list) { drawn(list, apart); });
    };
    const Bitmap together = shoot(false);
    const Bitmap apart = shoot(true);
    int most = 0;
    for (std::size_t index = 0; index < apart.pixels.size(); ++index) {
      for (const int shift : {0, 8, 16}) {
        const auto channel = [&](const Bitmap& bitmap) { return static_cast<int>(bitmap.pixels[index] >> shift & 0xff); };
        most = std::max(most, std::abs(channel(together) - channel(apart)));
      }
    }
    // Within the rounding of the layers left out, each of which the device rounds as it blends it.
    EXPECT_LE(most, 2) << test.what;
  }
}

TEST(Drawing, APictureDrawnWithoutFilteringLeavesTheRestOfItsTextureFiltered) {
  // From one page: a disc that glides and turns, which filtering smooths, and then a large opaque picture at rest beside it,
  // which the device samples texel by texel. Each looks as it does alone.
  Bitmap pixels(200, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) pixels.pixels[y * 200 + x] = (x + y) % 2 ? 0xff336699u : 0xffeeddccu;
  }
  const SpritePtr opaque = Sprite::FromPixels("opaque", std::move(pixels));
  const SpritePtr disc = Disc(0xffff0000);
  const auto shoot = [&](bool withDisc, bool withPicture) {
    return Window(Display::Offscreen, {100, 100}).Capture({100, 100}, [&](DrawList& list) {
      const Paint gliding{.transform = Affine::From({25.3f, 50.2f}, 30, {1.3f, 1.3f}), .moving = true};
      if (withDisc) list.DrawSprite(*disc, {-20, -20, 40, 40}, gliding);
      if (withPicture) list.DrawSprite(*opaque, {0, 0, 200, 200}, {Affine::Translation({50, -50})});
    });
  };
  const Bitmap both = shoot(true, true);
  const Bitmap discAlone = shoot(true, false);
  const Bitmap pictureAlone = shoot(false, true);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const std::uint32_t pixel = both.pixels[static_cast<std::size_t>(y * 100 + x)];
      ASSERT_EQ(pixel, (x < 50 ? discAlone : pictureAlone).pixels[static_cast<std::size_t>(y * 100 + x)]) << x << "," << y;
      if (x >= 50) ASSERT_TRUE(pixel == 0xff336699u || pixel == 0xffeeddccu) << x << "," << y;
    }
  }
}

TEST(Drawing, APictureTooLargeForAPageDrawsFromTilesAsItWouldWhole) {
  // Edges just either side of where tiles meet, so that filtering across the seams reads the neighbours' pixels. Plain
  // rectangles, which the vector library draws alike in a window and in the whole.
  const SpritePtr large = Sprite::FromSvg("large", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="1100">
      <rect width="1100" height="1100" fill="#232d5c"/>
      <rect x="511.5" y="470" width="9.2" height="80" fill="#39d5ff"/>
      <rect x="470" y="511.7" width="80" height="8.6" fill="#ffb060"/>
      <rect x="480.3" y="480.6" width="31.4" height="31.2" fill="#ff7a3d" opacity="0.5"/>
      <rect x="500" y="300" width="12" height="400" fill="#fff"/>
    </svg>)svg");
  constexpr float Scale = 1.44f;  // Served by the raster at twice the size, 2200 pixels a side.
  NoDevice device;
  ASSERT_TRUE(RasterStore(device).Tiling(*large, Scale, false));
  const SpritePtr whole = Sprite::FromPixels("whole", large->Rasterise(2).bitmap, 2);
  // Turned and gliding, with the corner where four tiles meet in the middle of the screen.
  const Paint paint{.transform = Affine::From({50.3f, 49.8f}, 7, {Scale, Scale}), .moving = true};
  const Rect place{-512, -588, 1100, 1100};
  const auto shoot = [&](const SpritePtr& sprite) {
    return Window(Display::Offscreen, {100, 100}).Capture({100, 100}, [&](DrawList& list) {
      list.DrawSprite(*sprite, place, paint);
    });
  };
  const Bitmap tiled = shoot(large);
  const Bitmap reference = shoot(whole);
  for (std::size_t index = 0; index < tiled.pixels.size(); ++index) {
    for (int shift = 0; shift < 32; shift += 8) {
      ASSERT_NEAR(tiled.pixels[index] >> shift & 0xff, reference.pixels[index] >> shift & 0xff, 2)
          << index % 100 << ", " << index / 100;
    }
  }
}

TEST(Drawing, OnlyAFrameThatDiffersIsDrawnAgain) {
  Window window(Display::Offscreen, {100, 100});
  auto frame = Disc(0xffffffff);
  Rect place{0, 0, 40, 40};
  const auto show = [&] { return window.Show([&](DrawList& list) { list.DrawSprite(*frame, place, {}); }); };
  EXPECT_TRUE(show());
  EXPECT_FALSE(show());
  place.x = 5;
  EXPECT_TRUE(show());
  frame = Disc(0xffffffff);
  EXPECT_TRUE(show());
  window.Invalidate();
  EXPECT_TRUE(show());
}

// Nothing is drawn by depth, and without a graphics card the device drops what an opaque triangle hides only on a surface
// without a depth buffer.
TEST(Drawing, TheScreenHasNoDepthBuffer) {
  Window window(Display::Offscreen, {100, 100});
  window.Show([](DrawList& list) { list.DrawBox({0, 0, 100, 100}, {}); });
  EXPECT_EQ(window.DepthBits(), 0);
}

TEST(Drawing, AClipThatKeepsWhatItCutDrawsEachFrameAsOneThatCutsAnew) {
  NoDevice device;
  RasterStore textures(device);
  const SpritePtr disc = Disc(0xffff0000);
  // A card: a picture over its round corners, cut to a frame of its own, a sliding gauge, and at times a badge.
  struct Frame {
    const char* what;
    float gauge = 0;
    bool badge = false;
    float left = 10;
    float alpha = 1;
    bool interrupted = false;
  };
  const auto draw = [&](DrawList& list, ClipMemo* memo, const Frame& frame) {
    list.DrawBox({0, 0, 100, 100}, {.color = Red.WithAlpha(0.5f)});
    list.PushClip({frame.left, 10, 60, 50}, {}, 12, memo);
    list.PushClip({frame.left + 2, 12, 56, 46}, {});
    list.DrawSprite(*disc, {0, 0, 80, 80}, {.color = Color::White().WithAlpha(frame.alpha)});
    list.PopClip();
    list.DrawBox({frame.gauge - 50, 10, 60, 20}, {.color = {0, 1, 1}});
    if (frame.badge) list.DrawBox({55, 45, 20, 20}, {});
    if (frame.interrupted) return list.DropClips();
    list.PopClip();
    list.DrawSprite(*disc, {60, 60, 40, 40}, {});
  };
  const Frame frames[] = {
      {"the first"},
      {"the same", 0},
      {"the same again", 0},
      {"a gauge that grew", 20},
      {"the same", 20},
      {"with a badge", 20, true},
      {"without it", 20},
      {"a faded picture", 20, false, 10, 0.5f},
      {"a frame that moved", 20, false, 14},
      {"cut short", 20, false, 14, 1, true},
      {"the same, whole", 20, false, 14},
      {"as at first"},
  };
  ClipMemo memo;
  for (const Frame& frame : frames) {
    DrawList kept(textures, {100, 100});
    draw(kept, &memo, frame);
    DrawList cut(textures, {100, 100});
    draw(cut, nullptr, frame);
    EXPECT_EQ(kept.Batches(), cut.Batches()) << frame.what;
    textures.EndFrame();
  }
}

using WorldDrawing = Testing::EngineTest;

TEST_F(WorldDrawing, OrderComesBeforeDepthAndCamerasKeepToTheirLayers) {
  SceneObject& world = Build(R"(
    <Object>
      <Camera orthographicSize="3.75" x="1" background="#000080" ignoredLayers="11"/>
      <SpriteRenderer sprite="Particles/Dot" color="#ff0000" order="1" z="5"/>
      <SpriteRenderer sprite="Particles/Dot" color="#00ff00" z="-5"/>
      <SpriteRenderer sprite="Particles/Dot" color="#ff0000" x="2" z="1"/>
      <SpriteRenderer sprite="Particles/Dot" color="#00ff00" x="2" z="2"/>
      <SpriteRenderer name="Effect" sprite="Particles/Dot" color="#00ff00" x="1" y="1" layer="11"/>
      <LineRenderer points="0 -2, 2 -2" lineWidth="6"/>
      <TextRenderer text="■" fontSize="40" color="#ffff00" x="1" y="-1"/>
    </Object>)");
  Step();
  Shot shot{host_.Screenshot()};
  EXPECT_THAT((std::array{shot(567, 375), shot(767, 375), shot(667, 475), shot(667, 175), shot(667, 275)}),
              testing::ElementsAre("#FF0000", "#FF0000", "#000080", "#FFFFFF", "#FFFF00"));
  EXPECT_LT(Distance(Camera::Main()->ScreenToWorldPoint({767, 475}), {2, 1}), 1e-4);
  EXPECT_NEAR(world.Find("Effect")->Require<SpriteRenderer>().Bounds().Max().x, 1.32, 1e-4);

  Build(R"(<Camera orthographicSize="3.75" x="1" depth="1" main="false" layers="11"/>)");
  shot = {host_.Screenshot()};
  EXPECT_THAT((std::array{shot(567, 375), shot(667, 475)}), testing::ElementsAre("#FF0000", "#00FF00"));
}

TEST_F(WorldDrawing, ALiftedOneTakesItsTurnAmongTheOverlaysAsTheLastCameraThatSeesItShowsIt) {
  Build(R"(
    <Object>
      <Camera orthographicSize="3.75" x="1" background="#000080" ignoredLayers="11"/>
      <Camera orthographicSize="3.75" x="2" depth="1" main="false" layers="11"/>
      <SpriteRenderer sprite="Particles/Dot" color="#ff0000" lifted="true" order="20"/>
      <SpriteRenderer sprite="Particles/Dot" color="#ff0000" x="2" lifted="true" order="40"/>
      <SpriteRenderer sprite="Particles/Dot" color="#ffff00" x="1" y="1" layer="11" lifted="true" order="40"/>
    </Object>)");
  Build(R"(<Canvas order="10"><Panel anchor="fill" fill="#00ff00" raycast="false"/></Canvas>)");
  Build(R"(<Canvas order="30"><Panel anchor="fill" inset="0 0 250 0" fill="#0000ff" raycast="false"/></Canvas>)");
  Step();
  Shot shot{host_.Screenshot()};
  // Below the overlay of order 30, over it, and where the second camera shows the world rather than the first.
  EXPECT_THAT((std::array{shot(567, 375), shot(767, 375), shot(567, 475), shot(667, 475), shot(567, 100)}),
              testing::ElementsAre("#0000FF", "#FF0000", "#FFFF00", "#0000FF", "#00FF00"));
}

// As a result's backdrop over the battle that it ends: once it has come in, the field is not drawn and gives back its pixels,
// and it comes back whole when the cover goes.
TEST_F(WorldDrawing, AWholeScreenCoverHidesTheWorldWhichGivesBackItsPixelsUntilTheCoverGoes) {
  const auto scenery = std::make_shared<Testing::NotedSprite>();
  Build(R"(
    <Object>
      <Camera orthographicSize="3.75" background="#000080"/>
      <SpriteRenderer/>
    </Object>)")
      .GetComponentInChildren<SpriteRenderer>()
      ->SetSprite(scenery);
  SceneObject& cover = Build(R"(
    <Canvas order="10">
      <Panel component="ScreenCover CanvasGroup" alpha="0.5" anchor="fill" fill="#00ff00" raycast="false"/>
    </Canvas>)");
  auto& fading = *cover.GetComponentInChildren<CanvasGroup>();
  StepDrawnAndMade(1);
  EXPECT_EQ(Shot{host_.Screenshot()}(667, 375), "#008040") << "the world under the cover as it fades in";
  EXPECT_EQ(scenery->Threads().size(), 1);

  fading.SetAlpha(1);
  StepDrawnAndMade(3);
  EXPECT_TRUE(ScreenCover::HidesWorld());
  EXPECT_EQ(Shot{host_.Screenshot()}(667, 375), "#00FF00");
  EXPECT_EQ(scenery->Threads().size(), 1);

  // Made again, as it was let go, though much less than idle.
  cover.SetActive(false);
  StepDrawnAndMade(1);
  EXPECT_FALSE(ScreenCover::HidesWorld());
  EXPECT_EQ(Shot{host_.Screenshot()}(667, 375), "#000080");
  EXPECT_EQ(scenery->Threads().size(), 2);

  // One that leaves some of the screen after all lets the world show there.
  Build(R"(
    <Canvas order="10">
      <Panel component="ScreenCover" anchor="fill" inset="0 0 250 0" fill="#00ff00" raycast="false"/>
    </Canvas>)");
  StepDrawnAndMade(1);
  EXPECT_TRUE(ScreenCover::HidesWorld());
  const Shot partly{host_.Screenshot()};
  EXPECT_THAT((std::array{partly(667, 375), partly(667, 100)}), testing::ElementsAre("#00FF00", "#000080"));
}

}  // namespace
}  // namespace Vorlan::Engine

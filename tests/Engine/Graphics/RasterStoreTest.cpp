#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <string_view>
#include <thread>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/RasterStore.h"
#include "Engine/Graphics/RasterUpkeep.h"
#include "Engine/Graphics/Sprite.h"
#include "Support/Screen/GatedSprite.h"

namespace Vorlan::Engine {
namespace {

struct Square final : Picture {
  explicit Square(float side) : side(side) {}

  [[nodiscard]] Raster Rasterise(float scale) const override {
    scales.push_back(scale);
    return {Bitmap(CeilToInt(side * scale), CeilToInt(side * scale)), {0, 0, side, side}};
  }
  [[nodiscard]] float MostScale() const override { return most; }

  float side;
  float most = std::numeric_limits<float>::infinity();
  mutable std::vector<float> scales;
};

/// A square that may be rasterised on another thread, and notes on which.
struct AsideSquare final : Picture {
  [[nodiscard]] Raster Rasterise(float scale) const override {
    // Made on a worker while the game thread may make it for another cache.
    const std::scoped_lock lock(mutex);
    threads.push_back(std::this_thread::get_id());
    return {Bitmap(CeilToInt(10 * scale), CeilToInt(10 * scale)), {0, 0, 10, 10}};
  }
  [[nodiscard]] bool CanRasteriseAside() const override { return true; }

  mutable std::mutex mutex;
  mutable std::vector<std::thread::id> threads;
};

/// The time by which the cache measures a frame's share, stepped by the tests alone.
std::atomic<std::int64_t> steppedMicroseconds = 0;

std::chrono::steady_clock::time_point SteppedNow() {
  return std::chrono::steady_clock::time_point(std::chrono::microseconds(steppedMicroseconds.load()));
}

/// A square that tells the size of its raster, as a drawing does, and notes on which thread it is made; it takes as long as
/// asked, on the stepped clock.
struct SizedSquare final : Picture {
  explicit SizedSquare(float side, std::chrono::microseconds takes = {}) : side(side), takes(takes) {}

  [[nodiscard]] Raster Rasterise(float scale) const override {
    steppedMicroseconds += takes.count();
    const std::scoped_lock lock(mutex);
    threads.push_back(std::this_thread::get_id());
    return {Bitmap(CeilToInt(side * scale), CeilToInt(side * scale)), {0, 0, side, side}};
  }
  [[nodiscard]] bool CanRasteriseAside() const override { return true; }
  [[nodiscard]] std::optional<PixelRect> RasterBounds(float scale) const override {
    return PixelRect{0, 0, CeilToInt(side * scale), CeilToInt(side * scale)};
  }
  [[nodiscard]] bool IsMadeHere() const {
    const std::scoped_lock lock(mutex);
    return threads.size() == 1 && threads.front() == std::this_thread::get_id();
  }

  float side;
  std::chrono::microseconds takes;
  mutable std::mutex mutex;
  mutable std::vector<std::thread::id> threads;
};

/// Pixels that each tell where they lie, and a picture of them.
struct Numbered final : Picture {
  Numbered(int width, int height) : bitmap(width, height) {
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) bitmap.pixels[index] = 0xff000000u | (index + 1);
  }
  [[nodiscard]] Raster Rasterise(float) const override {
    return {bitmap, {0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
  }
  [[nodiscard]] bool IsScalable() const override { return false; }

  Bitmap bitmap;
};

/// Larger than a page at scale 1; its pixels tell where they lie, and it notes the windows made of it, on whichever thread.
struct Field final : Picture {
  static constexpr int Side = 2100;

  static std::uint32_t At(int x, int y) { return 0xff000000u | static_cast<std::uint32_t>(y * 4096 + x); }

  [[nodiscard]] Raster Rasterise(float scale) const override {
    return {RasteriseWindow(scale, *RasterBounds(scale)), {0, 0, Side, Side}};
  }
  [[nodiscard]] bool CanRasteriseAside() const override { return true; }
  [[nodiscard]] std::optional<PixelRect> RasterBounds(float scale) const override {
    const int side = RoundToInt(Side * scale);
    return PixelRect{0, 0, side, side};
  }
  [[nodiscard]] Bitmap RasteriseWindow(float /*scale*/, const PixelRect& window) const override {
    {
      const std::scoped_lock lock(mutex);
      windows.push_back(window);
    }
    Bitmap bitmap(window.width, window.height);
    for (int y = 0; y < window.height; ++y) {
      for (int x = 0; x < window.width; ++x)
        bitmap.pixels[static_cast<std::size_t>(y * window.width + x)] = At(window.x + x, window.y + y);
    }
    return bitmap;
  }
  [[nodiscard]] std::size_t Windows() const {
    const std::scoped_lock lock(mutex);
    return windows.size();
  }

  mutable std::mutex mutex;
  mutable std::vector<PixelRect> windows;
};

class RasterStoreTest : public testing::Test, private ITextureFactory {
 protected:
  struct CountedTexture final : Texture {
    CountedTexture(int width, int height, std::shared_ptr<int> counter, Bitmap pixels)
        : Texture(width, height), counter(std::move(counter)), pixels(std::move(pixels)) {}
    void Upload(int x, int y, const Bitmap& bitmap) override {
      if (pixels.pixels.empty()) return;
      ASSERT_TRUE(x >= 0 && y >= 0 && x + bitmap.width <= pixels.width && y + bitmap.height <= pixels.height);
      for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.pixels.begin() + std::ptrdiff_t{row} * bitmap.width, bitmap.width,
                    pixels.pixels.begin() + std::ptrdiff_t{y + row} * pixels.width + x);
      }
    }
    std::shared_ptr<int> counter;
    /// What has been uploaded, when the test keeps it.
    Bitmap pixels;
  };

  std::unique_ptr<Texture> CreateTexture(int width, int height) override {
    widths_.push_back(width);
    return std::make_unique<CountedTexture>(width, height, counter_, keepPixels_ ? Bitmap(width, height) : Bitmap());
  }
  [[nodiscard]] long Textures() const { return counter_.use_count() - 1; }

  TextureRegion DrawFrame(const Picture& picture, float scale) {
    const TextureRegion region = cache_.Get(picture, scale, true);
    cache_.EndFrame();
    return region;
  }

  std::shared_ptr<int> counter_ = std::make_shared<int>();
  std::vector<int> widths_;  ///< Of each texture made.
  bool keepPixels_ = false;
  RasterStore cache_{*this, &SteppedNow};
  RasterStore direct_{*this};  ///< For comparing a way of drawing with drawing at once.
};

TEST_F(RasterStoreTest, AZoomRasterisesSeldomAndRestsAtTheExactScale) {
  const auto square = std::make_shared<Square>(20);
  for (int frame = 0; frame < 100; ++frame) DrawFrame(*square, 1 + static_cast<float>(frame) / 100);
  EXPECT_LE(square->scales.size(), 3);

  DrawFrame(*square, 1.7f);
  EXPECT_TRUE(DrawFrame(*square, 1.7f).HasScale(1.7f));
  const std::size_t rasters = square->scales.size();
  DrawFrame(*square, 1.7f);
  EXPECT_EQ(square->scales.size(), rasters);
}

TEST_F(RasterStoreTest, APictureWithoutFineDetailIsMagnifiedBeyondItsMostScale) {
  const auto glow = std::make_shared<Square>(20);
  glow->most = 2;
  // Swelling far past it, moving or not, and resting large: one raster at that scale serves every frame, over the picture's
  // whole area.
  for (int frame = 0; frame < 40; ++frame) {
    cache_.Get(*glow, 1.6f + static_cast<float>(frame) * 0.5f, frame % 2 == 1);
    cache_.EndFrame();
  }
  const TextureRegion large = DrawFrame(*glow, 22.6f);
  EXPECT_THAT(glow->scales, testing::ElementsAre(2));
  EXPECT_EQ(large.area, (Rect{0, 0, 20, 20}));
  EXPECT_FALSE(large.HasScale(22.6f));

  // Below it, a picture like any other.
  DrawFrame(*glow, 1.5f);
  EXPECT_TRUE(DrawFrame(*glow, 1.5f).HasScale(1.5f));
}

TEST_F(RasterStoreTest, EachRasterLiesOnItsTextureWithItsOutermostPixelsRepeatedRoundIt) {
  keepPixels_ = true;
  // On an atlas page; in a texture of its own, copied with its border and not; and a single pixel.
  for (const auto& [width, height] : {std::pair{5, 3}, {600, 2}, {600, 500}, {1, 1}}) {
    const auto picture = std::make_shared<Numbered>(width, height);
    const TextureRegion region = cache_.Get(*picture, 1, true);
    const Bitmap& texture = dynamic_cast<const CountedTexture&>(*region.texture).pixels;
    const int left = RoundToInt(region.uv.x * static_cast<float>(texture.width)) - 1;
    const int top = RoundToInt(region.uv.y * static_cast<float>(texture.height)) - 1;
    ASSERT_EQ(RoundToInt(region.uv.width * static_cast<float>(texture.width)), width);
    ASSERT_EQ(RoundToInt(region.uv.height * static_cast<float>(texture.height)), height);
    for (int y = -1; y <= height; ++y) {
      for (int x = -1; x <= width; ++x) {
        ASSERT_EQ(
            texture.pixels[static_cast<std::size_t>((top + 1 + y) * texture.width + left + 1 + x)],
            picture->bitmap.pixels[static_cast<std::size_t>(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))])
            << width << "x" << height << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(RasterStoreTest, ReleasesWhatIsGoneOrIdle) {
  auto gone = std::make_shared<Square>(600);
  const auto idle = std::make_shared<Square>(600);
  DrawFrame(*gone, 1);
  DrawFrame(*idle, 1);
  EXPECT_EQ(Textures(), 2);
  gone.reset();
  cache_.EndFrame();
  EXPECT_EQ(Textures(), 1);
  for (std::uint64_t frame = 0; frame < RasterStore::IdleFrames; ++frame) cache_.EndFrame();
  EXPECT_EQ(Textures(), 0);
}

// A frame that draws a new scene makes its pictures once those of the scene that went have given their memory back.
TEST_F(RasterStoreTest, WhatNothingHoldsGoesBeforeTheNextFrameDrawsUnlessThatFrameHasAskedForIt) {
  auto gone = std::make_shared<Square>(600);  // A texture of its own.
  auto field = std::make_shared<Field>();     // Tiles of their own, each a picture held by the field's entry.
  const auto staying = std::make_shared<Square>(100);
  DrawFrame(*gone, 1);
  const TileGrid grid = *cache_.Tiling(*field, 1, true);
  cache_.GetTile(*field, grid, 0, 0);
  DrawFrame(*staying, 1);
  EXPECT_EQ(Textures(), 3);
  gone.reset();
  field.reset();
  RasterUpkeep::LetAbandonedGo(cache_);
  EXPECT_EQ(Textures(), 1) << "the page that the one still held lies on";
  DrawFrame(*staying, 1);
  EXPECT_EQ(staying->scales.size(), 1);

  // What this frame has drawn from stays until its end, as the regions it was given do.
  auto drawnNow = std::make_shared<Square>(600);
  DrawFrame(*drawnNow, 1);
  cache_.Get(*drawnNow, 1, true);
  drawnNow.reset();
  RasterUpkeep::LetAbandonedGo(cache_);
  EXPECT_EQ(Textures(), 2);
  cache_.EndFrame();
  EXPECT_EQ(Textures(), 1);
}

TEST_F(RasterStoreTest, APictureLetGoLosesAtTheFrameEndOnlyTheRastersThatTheFrameDidNotDraw) {
  const auto passing = std::make_shared<Square>(600);  // A texture of its own at each scale.
  const auto small = std::make_shared<Square>(100);    // On a page.
  DrawFrame(*passing, 1);
  DrawFrame(*passing, 2);
  DrawFrame(*small, 1);
  EXPECT_EQ(Textures(), 3);
  cache_.Get(*passing, 2, true);
  RasterUpkeep::LetGo(cache_, *passing);
  RasterUpkeep::LetGo(cache_, *small);
  cache_.EndFrame();
  EXPECT_EQ(Textures(), 2) << "the one drawn in that frame and the page, kept for the white spot";
  // Once let go, it follows the usual rules again: what was drawn is kept while idle, and the rest is made anew.
  cache_.EndFrame();
  DrawFrame(*passing, 2);
  EXPECT_EQ(passing->scales, (std::vector<float>{1, 2}));
  DrawFrame(*passing, 1);
  DrawFrame(*small, 1);
  EXPECT_EQ(passing->scales, (std::vector<float>{1, 2, 1}));
  EXPECT_EQ(small->scales, (std::vector<float>{1, 1}));

  // Pixels being made aside for it were asked for since, and stay.
  const auto coming = std::make_shared<AsideSquare>();
  cache_.Prefetch(*coming, 2);
  RasterUpkeep::LetGo(cache_, *coming);
  cache_.EndFrame();
  cache_.Get(*coming, 2, false);
  EXPECT_EQ(coming->threads.size(), 1);
}

// As a new scene is first drawn behind the curtain of a change: what that frame does not draw goes at its end, but for what is
// kept, and the frames after it let go as before.
TEST_F(RasterStoreTest, LettingTheUndrawnGoLeavesWhatTheNextFrameDrawsAndWhatIsKept) {
  const auto drawn = std::make_shared<Square>(600);  // Textures of their own.
  const auto undrawn = std::make_shared<Square>(600);
  const auto kept = std::make_shared<Square>(600);
  DrawFrame(*undrawn, 1);
  DrawFrame(*drawn, 1);
  cache_.Get(*kept, 1, true);
  RasterUpkeep::Keep(cache_, *kept, 1);
  cache_.EndFrame();
  RasterUpkeep::LetUndrawnGo(cache_);
  DrawFrame(*drawn, 1);
  EXPECT_EQ(Textures(), 2) << "the one drawn and the one kept";
  DrawFrame(*undrawn, 1);
  EXPECT_EQ(Textures(), 3) << "a later frame let go of what it did not draw";
  EXPECT_EQ(undrawn->scales.size(), 2);
  EXPECT_EQ(drawn->scales.size(), 1);
  EXPECT_EQ(kept->scales.size(), 1);
}

// A figure hidden while another draws its parts larger, as under a special skill's close-up, finds them when it comes back.
TEST_F(RasterStoreTest, AKeptPictureKeepsItsRastersUntilDrawnFromThemAgainOrIdle) {
  const auto part = std::make_shared<Square>(600);  // A texture of its own at each scale.
  const auto drawLarger = [&](std::uint64_t frames) {
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
      cache_.Get(*part, 2, false);
      cache_.EndFrame();
    }
  };
  cache_.Get(*part, 3, false);
  cache_.EndFrame();
  cache_.Get(*part, 1, false);
  RasterUpkeep::Keep(cache_, *part, 1);
  RasterUpkeep::LetGo(cache_, *part);
  cache_.EndFrame();
  EXPECT_EQ(Textures(), 1) << "It kept the raster of another scale.";
  drawLarger(RasterStore::SupersededFrames + 2);
  EXPECT_EQ(Textures(), 2);
  cache_.Get(*part, 1, false);
  cache_.EndFrame();
  EXPECT_EQ(part->scales, (std::vector<float>{4, 1, 2})) << "It made the kept raster anew.";
  // Drawn from it again, it follows the usual rules: a larger one drawn in motion takes its place at once.
  drawLarger(1);
  EXPECT_EQ(Textures(), 1);
  // And what is kept still goes once it has been idle long.
  cache_.Get(*part, 1, false);
  RasterUpkeep::Keep(cache_, *part, 1);
  for (std::uint64_t frame = 0; frame < RasterStore::IdleFrames + 2; ++frame) cache_.EndFrame();
  EXPECT_EQ(Textures(), 0);
}

// A figure's slash, kept at the field's size through a close-up and shown larger than that after it: the kept raster stands in
// while the larger one is made, rather than the frame waiting for it.
TEST_F(RasterStoreTest, AKeptRasterStandsInForAFrameThatLacksItsOwn) {
  const auto slash = std::make_shared<AsideSquare>();
  cache_.Get(*slash, 1, false);
  RasterUpkeep::Keep(cache_, *slash, 1);
  cache_.EndFrame();
  float drawnAt = 0;
  EXPECT_FALSE(RasterUpkeep::Rehearse(cache_, [&] { drawnAt = cache_.Get(*slash, 1.35f, false).scale; })) << "The frame waited.";
  EXPECT_EQ(drawnAt, 1);
  RasterJobs::WaitUntilIdle();
}

TEST_F(RasterStoreTest, ARasterGoesSoonOnceAnotherScaleServes) {
  const auto square = std::make_shared<Square>(600);
  DrawFrame(*square, 1);
  for (std::uint64_t frame = 0; frame < RasterStore::SupersededFrames; ++frame) DrawFrame(*square, 2);
  EXPECT_EQ(Textures(), 2);
  DrawFrame(*square, 2);
  EXPECT_EQ(Textures(), 1);
  EXPECT_TRUE(DrawFrame(*square, 2).HasScale(2));
}

TEST_F(RasterStoreTest, ARasterOfAPictureInMotionGoesAtOnceWhenALargerOneTakesItsPlace) {
  // Growing in motion, then at rest: only the moving one leaves no raster behind it.
  for (const bool exact : {false, true}) {
    const auto square = std::make_shared<Square>(600);
    cache_.Get(*square, 1, exact);
    cache_.EndFrame();
    cache_.Get(*square, exact ? 1.6f : 1.3f, exact);
    cache_.EndFrame();
    cache_.Get(*square, exact ? 1.6f : 1.3f, exact);
    cache_.EndFrame();
    EXPECT_EQ(Textures(), exact ? 3 : 1) << exact;
    // Shrinking back, the larger one serves.
    const TextureRegion back = cache_.Get(*square, 1.1f, false);
    EXPECT_GT(back.scale, 1.1f) << exact;
    cache_.Clear();
  }
}

TEST_F(RasterStoreTest, APrefetchedPictureIsRasterisedAsideOnceAndServesTheFrameThatAsks) {
  const auto square = std::make_shared<AsideSquare>();
  cache_.Prefetch(*square, 1.44f);
  cache_.Prefetch(*square, 1.45f);  // The same raster: no second one.
  const TextureRegion region = cache_.Get(*square, 1.44f, false);
  EXPECT_TRUE(region.HasScale(2));
  ASSERT_EQ(square->threads.size(), 1);
  EXPECT_NE(square->threads[0], std::this_thread::get_id());
  EXPECT_EQ(Textures(), 1);

  // A scale that a raster already serves is not rasterised again, nor is a picture that must be rasterised where it is drawn.
  cache_.Prefetch(*square, 1.9f);
  const auto square2 = std::make_shared<Square>(10);
  cache_.Prefetch(*square2, 2);
  cache_.EndFrame();
  EXPECT_EQ(square->threads.size(), 1);
  EXPECT_TRUE(square2->scales.empty());
}

// A new scene's load rehearses what it lacks frame after frame, for as long as the load lasts: its list names each picture once.
TEST_F(RasterStoreTest, APictureLackedFrameAfterFrameIsNotedOnceFromNowOn) {
  const auto lacked = std::make_shared<std::vector<std::weak_ptr<const Picture>>>();
  cache_.NoteFromNowOn(lacked);
  const auto gated = std::make_shared<Testing::GatedSprite>();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*gated, 1, true); }, true));
    cache_.EndFrame();
  }
  ASSERT_EQ(lacked->size(), 1U);
  EXPECT_EQ(lacked->front().lock(), gated);
  gated->Open();
  RasterJobs::WaitUntilIdle();
}

TEST_F(RasterStoreTest, PixelsBegunForALaterScreenAreLeftOutOfWhatIsBeingMadeUntilAFrameAsksForThem) {
  const auto later = std::make_shared<Testing::GatedSprite>();
  const auto now = std::make_shared<Testing::GatedSprite>();
  // The one for now is begun first: with a single picture worker, as on a machine of three processors, the one for later
  // would otherwise hold the worker at its gate.
  cache_.Prefetch(*now, 1);
  {
    const RasterStore::Urgent forLater(&cache_, Urgency::Later);
    cache_.Prefetch(*later, 1);
  }
  EXPECT_TRUE(cache_.IsRasterising()) << "the one that is not for later";
  now->Open();
  for (int tries = 0; tries < 500 && cache_.IsRasterising(*now); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_FALSE(cache_.IsRasterising());
  EXPECT_TRUE(cache_.IsRasterising(*later));
  cache_.EndFrame();
  EXPECT_FALSE(cache_.IsRasterising()) << "frames that do not draw it";

  // A frame that draws it waits for it as for any other.
  EXPECT_TRUE(RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*later, 1, true); }));
  EXPECT_TRUE(cache_.IsRasterising());
  later->Open();
  RasterJobs::WaitUntilIdle();
  EXPECT_FALSE(cache_.IsRasterising());
  EXPECT_TRUE(cache_.Get(*later, 1, true).HasScale(1));
}

TEST_F(RasterStoreTest, APrefetchOutlivesItsPictureAndIsDroppedUnused) {
  auto square = std::make_shared<AsideSquare>();
  const std::weak_ptr<AsideSquare> watched = square;
  cache_.Prefetch(*square, 60);  // Larger than an atlas cell: a texture of its own.
  square.reset();
  // The cache keeps the picture until the worker is done with it, then lets it go with its raster.
  for (int frame = 0; frame < 2000 && !watched.expired(); ++frame) {
    cache_.EndFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(Textures(), 0);

  // Nor does forgetting every texture wait on, or read, what has gone.
  cache_.Prefetch(*std::make_shared<AsideSquare>(), 3);
  cache_.Clear();
}

TEST_F(RasterStoreTest, ARehearsalBeginsWhatAFrameLacksAsideAndDrawsFromANearbyRasterOrWaitsAsADirectDrawWould) {
  // The same frames drawn by a second cache at once: the rasters made, and the regions taken, are to be the same, but for a
  // frame in which a nearby raster stands in for one being made. Between frames the workers finish, as a frame's time allows.
  RasterStore& direct = direct_;
  const auto first = std::make_shared<AsideSquare>();
  const auto second = std::make_shared<AsideSquare>();
  const auto glyphLike = std::make_shared<Square>(10);
  struct Frame {
    const char* what;
    float scale;
    bool exact;
    bool begins;    ///< Whether the rehearsal lacks a raster that nothing stands in for, so that the frame is completed.
    float standIn;  ///< The scale that the pictures made aside are drawn at instead of the direct draw's, if any.
  };
  const Frame frames[] = {
      {"a first frame, at its exact scale", 1.3f, true, true, 0},
      {"the same", 1.3f, true, false, 0},
      {"moving, at a scale that rounds up: drawn from the one there while it is made", 1.7f, false, false, 1.3f},
      {"moving on, served by the one made meanwhile", 1.8f, false, false, 0},
      {"coming to rest: served at first", 1.75f, true, false, 0},
      {"at rest: served while the exact one is made", 1.75f, true, false, 2},
      {"at rest, exact", 1.75f, true, false, 0},
      {"far from every raster: waited for", 5, true, true, 0},
  };
  for (const Frame& frame : frames) {
    std::vector<TextureRegion> rehearsed;
    const auto draw = [&](RasterStore& cache, std::vector<TextureRegion>& regions) {
      regions.clear();
      for (const Picture* picture : std::initializer_list<const Picture*>{first.get(), glyphLike.get(), second.get()})
        regions.push_back(cache.Get(*picture, frame.scale, frame.exact));
    };
    EXPECT_EQ(RasterUpkeep::Rehearse(cache_, [&] { draw(cache_, rehearsed); }), frame.begins) << frame.what;
    if (frame.begins) RasterUpkeep::Complete(cache_, [&] { draw(cache_, rehearsed); });
    std::vector<TextureRegion> once;
    draw(direct, once);
    ASSERT_EQ(rehearsed.size(), once.size());
    for (std::size_t index = 0; index < once.size(); ++index) {
      const bool standsIn = frame.standIn > 0 && index != 1;
      EXPECT_EQ(rehearsed[index].scale, standsIn ? frame.standIn : once[index].scale) << frame.what << ", picture " << index;
      EXPECT_EQ(rehearsed[index].area, once[index].area) << frame.what << ", picture " << index;
    }
    cache_.EndFrame();
    direct.EndFrame();
    RasterJobs::WaitUntilIdle();
  }
  // Each raster was made once, on a worker, for both caches together; the one that is not made aside, once for each cache.
  for (const auto& square : {first, second}) {
    EXPECT_EQ(square->threads.size(), 8);
    EXPECT_EQ(std::ranges::count(square->threads, std::this_thread::get_id()), 4);
  }
  EXPECT_EQ(glyphLike->scales.size(), 8);
}

TEST_F(RasterStoreTest, APictureShownAtTwoScalesIsMadeAsideAtBothAndKeepsEach) {
  // As a hero in a band and in full, both rehearsed before either is shown.
  const auto hero = std::make_shared<AsideSquare>();
  for (const float scale : {1.75f, 0.95f}) ASSERT_TRUE(RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*hero, scale, true); }));
  RasterJobs::WaitUntilIdle();
  for (const float scale : {1.75f, 0.95f}) EXPECT_TRUE(cache_.Get(*hero, scale, true).HasScale(scale)) << scale;
  EXPECT_EQ(hero->threads.size(), 2);
}

TEST_F(RasterStoreTest, PixelsKeptForTheNextScreenWaitWithTheirPictureUntilTakenOrIdle) {
  const auto rehearse = [this](const Picture& picture) {
    return RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(picture, 1.3f, true); });
  };
  const auto endFrames = [this](int count, const std::weak_ptr<AsideSquare>& watched) {
    for (int frame = 0; frame < count && !watched.expired(); ++frame) {
      cache_.EndFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  for (const bool kept : {false, true}) {
    auto square = std::make_shared<AsideSquare>();
    const std::weak_ptr<AsideSquare> watched = square;
    ASSERT_TRUE(rehearse(*square));
    if (kept) RasterUpkeep::KeepBegun(cache_, *square);
    square.reset();
    endFrames(200, watched);
    ASSERT_EQ(watched.expired(), !kept) << kept;
    if (!kept) continue;
    // The next screen finds the same picture, and its first frame takes the pixels made aside instead of making them again.
    const std::shared_ptr<AsideSquare> again = watched.lock();
    EXPECT_TRUE(cache_.Get(*again, 1.3f, true).HasScale(1.3f));
    ASSERT_EQ(again->threads.size(), 1);
    EXPECT_NE(again->threads[0], std::this_thread::get_id());
  }

  // Kept pixels that no frame takes go once they have been idle for as long as a raster may be.
  auto unused = std::make_shared<AsideSquare>();
  const std::weak_ptr<AsideSquare> watched = unused;
  ASSERT_TRUE(rehearse(*unused));
  RasterUpkeep::KeepBegun(cache_, *unused);
  unused.reset();
  for (std::uint64_t frame = 0; frame <= RasterStore::IdleFrames; ++frame) cache_.EndFrame();
  endFrames(2000, watched);
  EXPECT_TRUE(watched.expired());
}

// As a battle's figures, made while it loads and shown once a hero is placed, however long the player waits for that.
TEST_F(RasterStoreTest, PixelsHeldForAScreenWaitForItsFrameAsLongAsItLasts) {
  const auto figure = std::make_shared<AsideSquare>();
  const auto flash = std::make_shared<AsideSquare>();
  const auto unheld = std::make_shared<AsideSquare>();
  auto battle = std::make_shared<int>();
  // The flash was begun at one size before, by a prefetch of its own, and is held once the battle asks for it too; its other
  // sizes, more than a picture is otherwise made at ahead, are all kept.
  constexpr std::array FlashSizes{0.5f, 1.0f, 2.0f, 4.0f};
  cache_.Prefetch(*flash, 2);
  {
    const RasterStore::Holding holding(&cache_, battle);
    RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*figure, 1.3f, true); }, true);
    for (const float size : FlashSizes) cache_.Prefetch(*flash, size);
  }
  RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*unheld, 1.3f, true); }, true);  // Once the holding is over.
  RasterJobs::WaitUntilIdle();
  for (std::uint64_t frame = 0; frame <= 2 * RasterStore::IdleFrames; ++frame) cache_.EndFrame();
  EXPECT_TRUE(cache_.Get(*figure, 1.3f, true).HasScale(1.3f));
  for (const float size : FlashSizes) EXPECT_TRUE(cache_.Get(*flash, size, false).HasScale(size)) << size;
  ASSERT_EQ(figure->threads.size(), 1) << "made again";
  EXPECT_NE(figure->threads[0], std::this_thread::get_id());
  EXPECT_EQ(flash->threads.size(), FlashSizes.size());
  EXPECT_EQ(std::ranges::count(flash->threads, std::this_thread::get_id()), 0) << "made again";
  cache_.Get(*unheld, 1.3f, true);
  EXPECT_EQ(unheld->threads.size(), 2) << "pixels made ahead outside the holding were kept past the idle rule";

  // Once the screen is over, what it held and no frame took goes as any pixels made ahead do.
  const auto other = std::make_shared<AsideSquare>();
  {
    const RasterStore::Holding holding(&cache_, battle);
    RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*other, 1.3f, true); }, true);
  }
  RasterJobs::WaitUntilIdle();
  battle.reset();
  for (std::uint64_t frame = 0; frame <= 2 * RasterStore::IdleFrames; ++frame) cache_.EndFrame();
  EXPECT_TRUE(cache_.Get(*other, 1.3f, true).HasScale(1.3f));
  EXPECT_EQ(other->threads.size(), 2) << "the pixels held for the screen outlived it";
}

// A hero's aura, made as the battle loads for the field, where it first shows after its special skill's close-up: the close-up
// zooms it past that scale, drawn from rasters of its own, and leaves the pixels held for the field to the field's frame.
TEST_F(RasterStoreTest, PixelsHeldForAScreenAreNotTakenByAFrameThatHasANearerRasterToStandIn) {
  const auto aura = std::make_shared<AsideSquare>();
  const auto battle = std::make_shared<int>();
  {
    const RasterStore::Holding holding(&cache_, battle);
    RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*aura, 1, false); }, true);
  }
  RasterJobs::WaitUntilIdle();
  const auto frame = [this, &aura](float scale) {
    const bool lacked = RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*aura, scale, false); });
    if (lacked) RasterUpkeep::Complete(cache_, [&] { cache_.Get(*aura, scale, false); });
    cache_.EndFrame();
    RasterJobs::WaitUntilIdle();
    return lacked;
  };
  // The close-up swells it: 1.4 is made at once, and stands in for 1.6 while 2 is made.
  cache_.Get(*aura, 1.4f, false);
  cache_.EndFrame();
  for (const float scale : {1.6f, 1.8f, 2.0f}) frame(scale);
  for (std::uint64_t idle = 0; idle <= RasterStore::IdleFrames; ++idle) cache_.EndFrame();
  EXPECT_FALSE(frame(0.92f)) << "The field's first frame waited for the aura.";
  EXPECT_EQ(std::ranges::count(aura->threads, std::this_thread::get_id()), 1) << "made again on the spot";
}

// A hero's aura, made as the battle loads and shown at each of its skills, and a glow that the battle's first frame drew already
// and its skills play again: held throughout the battle, the rasters of both stay however long they go unseen between the skills
// and whatever sizes they are drawn at meanwhile, until the battle is over. Held until drawn, the aura goes as any raster does.
TEST_F(RasterStoreTest, PixelsHeldThroughoutAScreenStayAfterTheyShowUntilItEnds) {
  using Keeps = RasterStore::Holding::Keeps;
  for (const Keeps keeps : {Keeps::UntilDrawn, Keeps::Throughout}) {
    const bool throughout = keeps == Keeps::Throughout;
    const auto aura = std::make_shared<AsideSquare>();
    const auto glow = std::make_shared<AsideSquare>();
    auto battle = std::make_shared<int>();
    cache_.Get(*glow, 1, false);
    cache_.EndFrame();
    {
      const RasterStore::Holding holding(&cache_, battle, RasterStore::Holding::Unbounded, keeps);
      RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*aura, 1, false); }, true);
      cache_.Prefetch(*glow, 1);
    }
    RasterJobs::WaitUntilIdle();
    const auto frame = [this, &aura, &glow](float scale) {
      const auto draw = [&] {
        cache_.Get(*aura, scale, false);
        cache_.Get(*glow, scale, false);
      };
      const bool lacked = RasterUpkeep::Rehearse(cache_, draw);
      if (lacked) RasterUpkeep::Complete(cache_, draw);
      cache_.EndFrame();
      RasterJobs::WaitUntilIdle();
      return lacked;
    };
    // A skill, in which they swell past the held size, and a long wait for the next.
    for (const float scale : {0.9f, 1.3f, 1.8f}) frame(scale);
    for (std::uint64_t idle = 0; idle <= 2 * RasterStore::IdleFrames; ++idle) cache_.EndFrame();
    EXPECT_EQ(frame(0.9f), !throughout) << "the next skill's first frame, held " << (throughout ? "throughout" : "until drawn");
    if (!throughout) continue;

    // Once the battle is over, they go as any raster does.
    battle.reset();
    for (std::uint64_t idle = 0; idle <= RasterStore::IdleFrames; ++idle) cache_.EndFrame();
    EXPECT_TRUE(frame(0.9f)) << "the rasters held for the battle outlived it";
  }
}

// Pixels that two parts of a screen hold, such as a lesson and a hero's menu that ready the same aim, wait for as long as either
// lasts: the one that goes first does not take them from the other.
TEST_F(RasterStoreTest, PixelsHeldForTwoPartsOfAScreenWaitAsLongAsEitherLasts) {
  const auto circle = std::make_shared<AsideSquare>();
  auto lesson = std::make_shared<int>();
  auto menu = std::make_shared<int>();
  for (const auto& part : {lesson, menu}) {
    const RasterStore::Holding holding(&cache_, part);
    RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*circle, 1.3f, true); }, true);
  }
  RasterJobs::WaitUntilIdle();
  const auto idle = [this] {
    for (std::uint64_t frame = 0; frame <= 2 * RasterStore::IdleFrames; ++frame) cache_.EndFrame();
  };
  menu.reset();
  idle();
  EXPECT_TRUE(cache_.Get(*circle, 1.3f, true).HasScale(1.3f));
  ASSERT_EQ(circle->threads.size(), 1) << "the part that went took the pixels from the one that still holds them";
  EXPECT_NE(circle->threads[0], std::this_thread::get_id());

  // Once both have gone, what no frame took goes as any pixels made ahead do.
  const auto other = std::make_shared<AsideSquare>();
  menu = std::make_shared<int>();
  for (const auto& part : {lesson, menu}) {
    const RasterStore::Holding holding(&cache_, part);
    RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*other, 1.3f, true); }, true);
  }
  RasterJobs::WaitUntilIdle();
  lesson.reset();
  menu.reset();
  idle();
  cache_.Get(*other, 1.3f, true);
  EXPECT_EQ(other->threads.size(), 2) << "the pixels held for the parts outlived them";
}

// A screen that holds what it makes ahead within a budget holds it in the order asked for, up to the first picture that would
// take it past, and begins none from there, though a later one is small enough: each of those is made when it is first drawn.
// So whether it asks for the pictures by name or draws them in a rehearsal ahead, and however often: each counts once.
TEST_F(RasterStoreTest, PixelsHeldForAScreenStopAtItsBudgetInTheOrderAskedFor) {
  const std::pair<std::string_view, std::function<void(RasterStore&, const Picture&)>> asks[] = {
      {"by name", [](RasterStore& cache, const Picture& picture) { cache.Prefetch(picture, 1); }},
      {"in a rehearsal ahead",
       [](RasterStore& cache, const Picture& picture) {
         RasterUpkeep::Rehearse(cache, [&] { cache.Get(picture, 1, true); }, true);
       }},
  };
  for (const auto& [way, ask] : asks) {
    SCOPED_TRACE(way);
    // 30 pixels square, and 32 with the border that filtering reads: 4,096 bytes each; the last one 64.
    const std::array cast{std::make_shared<SizedSquare>(30), std::make_shared<SizedSquare>(30), std::make_shared<SizedSquare>(30),
                          std::make_shared<SizedSquare>(2)};
    const auto battle = std::make_shared<int>();
    std::size_t held = 0;
    std::size_t leftOut = 0;
    {
      RasterStore::Holding holding(&cache_, battle, 10'000);
      for (int time = 0; time < 2; ++time) {
        for (const auto& square : cast) ask(cache_, *square);
      }
      held = holding.HeldBytes();
      leftOut = holding.RefusedBytes();
    }
    EXPECT_EQ(held, 2 * 4'096);
    EXPECT_EQ(leftOut, 4'096 + 64);
    RasterJobs::WaitUntilIdle();
    for (std::uint64_t frame = 0; frame <= 2 * RasterStore::IdleFrames; ++frame) cache_.EndFrame();
    for (std::size_t index = 0; index < cast.size(); ++index) {
      const SizedSquare& square = *cast[index];
      EXPECT_TRUE(cache_.Get(square, 1, true).HasScale(1));
      const std::scoped_lock lock(square.mutex);
      ASSERT_EQ(square.threads.size(), 1) << index << ": made ahead past the budget, and again when drawn";
      EXPECT_EQ(square.threads.front() == std::this_thread::get_id(), index >= 2)
          << index << (index >= 2 ? ": made ahead past the budget" : ": not held for the screen");
    }
  }
}

TEST_F(RasterStoreTest, ARasterLargerThanAPageIsMadeOnlyInTheTilesAskedForEachBorderedByItsNeighbours) {
  keepPixels_ = true;
  const auto field = std::make_shared<Field>();
  const auto grid = cache_.Tiling(*field, 1, true);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Columns(), 5);
  EXPECT_EQ(grid->Rows(), 5);
  EXPECT_FALSE(cache_.Tiling(*field, 0.9f, true)) << "small enough to be made whole";
  EXPECT_FALSE(cache_.Tiling(*std::make_shared<Square>(3000), 1, true)) << "cannot make a window of itself";

  // One amid others, and the short one in the far corner, whose border repeats its own outermost pixels.
  for (const auto& [column, row] : {std::pair{1, 2}, {4, 4}}) {
    const PixelRect tile = grid->Tile(column, row);
    const TextureRegion region = cache_.GetTile(*field, *grid, column, row);
    const Bitmap& texture = dynamic_cast<const CountedTexture&>(*region.texture).pixels;
    const int left = RoundToInt(region.uv.x * static_cast<float>(texture.width)) - 1;
    const int top = RoundToInt(region.uv.y * static_cast<float>(texture.height)) - 1;
    ASSERT_EQ(RoundToInt(region.uv.width * static_cast<float>(texture.width)), tile.width);
    for (int y = -1; y <= tile.height; ++y) {
      for (int x = -1; x <= tile.width; ++x) {
        ASSERT_EQ(texture.pixels[static_cast<std::size_t>((top + 1 + y) * texture.width + left + 1 + x)],
                  Field::At(std::clamp(tile.x + x, 0, Field::Side - 1), std::clamp(tile.y + y, 0, Field::Side - 1)))
            << column << ", " << row << " at " << x << ", " << y;
      }
    }
    EXPECT_TRUE(region.opaque);
    EXPECT_EQ(region.ink.back().count, 4);
  }
  EXPECT_EQ(field->Windows(), 2);
}

TEST_F(RasterStoreTest, ATileOutOfSightGoesSoonAndTheRestGoWithTheirPicture) {
  auto field = std::make_shared<Field>();
  const TileGrid grid = *cache_.Tiling(*field, 1, true);
  cache_.GetTile(*field, grid, 0, 0);
  cache_.GetTile(*field, grid, 1, 0);
  cache_.EndFrame();
  EXPECT_EQ(Textures(), 2);
  for (std::uint64_t frame = 0; frame <= RasterStore::SupersededFrames + 1; ++frame) {
    cache_.GetTile(*field, grid, 0, 0);
    cache_.EndFrame();
  }
  EXPECT_EQ(Textures(), 1);
  field.reset();
  cache_.EndFrame();
  cache_.EndFrame();
  EXPECT_EQ(Textures(), 0);
}

TEST_F(RasterStoreTest, APrefetchOfALargePictureMakesAsideOnlyTheTilesOfWhatWillShow) {
  const auto field = std::make_shared<Field>();
  // From 630 to 840 pixels across and 840 to 1050 down: one column and two rows of tiles.
  cache_.Prefetch(*field, 0.9f, {0.3f, 0.5f, 0.1f, 0.1f});
  const auto grid = cache_.Tiling(*field, 0.9f, false);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->scale, 1);
  for (const int row : {1, 2}) EXPECT_EQ(cache_.GetTile(*field, *grid, 1, row).ink.back().count, 4);
  EXPECT_EQ(field->Windows(), 2);
  // Kept for the frame that is to show them, as long as any prefetch is, though other rasters of the picture are drawn.
  cache_.Prefetch(*field, 0.9f, {0.8f, 0.8f, 0.1f, 0.1f});
  for (std::uint64_t frame = 0; frame <= RasterStore::SupersededFrames + 1; ++frame) {
    cache_.Get(*field, 0.8f, true);
    cache_.EndFrame();
  }
  cache_.GetTile(*field, *grid, 3, 0);
  EXPECT_EQ(field->Windows(), 4) << "the tiles and the whole raster at 0.8, each once";
}

// A close-up's field is made ahead while a film plays: its tiles go up a frame at a time while they wait, so that the frame that
// first draws them makes no texture, and they show the field's own pixels.
TEST_F(RasterStoreTest, TilesMadeAheadGoUpAFrameAtATimeBeforeTheFrameThatDrawsThem) {
  keepPixels_ = true;
  const auto field = std::make_shared<Field>();
  // From 630 to 1050 pixels across and down: two columns and two rows of tiles.
  cache_.Prefetch(*field, 1, {0.3f, 0.5f, 0.2f, 0.2f});
  RasterJobs::WaitUntilIdle();
  std::vector<long> textures;
  for (int frame = 0; frame < 5; ++frame) {
    cache_.EndFrame();
    textures.push_back(Textures());
  }
  EXPECT_THAT(textures, testing::ElementsAre(1, 2, 3, 4, 4));

  widths_.clear();
  const TileGrid grid = *cache_.Tiling(*field, 1, true);
  EXPECT_FALSE(RasterUpkeep::Rehearse(cache_, [&] {
    for (int row = 1; row <= 2; ++row) {
      for (int column = 1; column <= 2; ++column) {
        const TextureRegion region = cache_.GetTile(*field, grid, column, row);
        ASSERT_TRUE(region.texture);
        const Bitmap& texture = dynamic_cast<const CountedTexture&>(*region.texture).pixels;
        const PixelRect tile = grid.Tile(column, row);
        EXPECT_EQ(texture.pixels[static_cast<std::size_t>(texture.width + 1)], Field::At(tile.x, tile.y))
            << column << ", " << row;
      }
    }
  })) << "a tile made ahead was lacking";
  EXPECT_THAT(widths_, testing::IsEmpty()) << "the frame that draws the tiles made a texture";
  EXPECT_EQ(field->Windows(), 4);

  // Those of a picture that has gone are not put up.
  auto gone = std::make_shared<Field>();
  cache_.Prefetch(*gone, 1, {0.3f, 0.5f, 0.2f, 0.2f});
  RasterJobs::WaitUntilIdle();
  cache_.EndFrame();
  EXPECT_EQ(widths_.size(), 1);
  gone.reset();
  for (int frame = 0; frame < 3; ++frame) cache_.EndFrame();
  EXPECT_EQ(widths_.size(), 1);
}

// Pictures that a frame waits for do not queue behind those made ahead of a later one, such as a close-up's field.
TEST_F(RasterStoreTest, AFramesPicturesAreMadeBeforeThoseBegunAhead) {
  // Twice as many as there are workers at most, so that some of them wait for one on any machine.
  std::vector<std::shared_ptr<Testing::GatedSprite>> ahead(2 * RasterJobs::MostWorkers);
  for (auto& gated : ahead) {
    gated = std::make_shared<Testing::GatedSprite>();
    cache_.Prefetch(*gated, 1);
  }
  const auto drawn = std::make_shared<AsideSquare>();
  ASSERT_TRUE(RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*drawn, 1, true); }));
  // The worker that one of them frees takes the frame's picture next, while the rest wait.
  ahead.front()->Open();
  for (int tries = 0; tries < 200 && cache_.IsRasterising(*drawn); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(cache_.IsRasterising(*drawn)) << "It waited behind pictures made ahead.";
  for (const auto& gated : ahead) gated->Open();
  RasterJobs::WaitUntilIdle();
}

// A picture of a few thousand pixels is made in the frame that first draws it, which then need not wait; a larger one, one
// that comes while a worker is at work, and those beyond the frame's share of time are made aside.
TEST_F(RasterStoreTest, ASmallPictureIsMadeInTheFrameWhileItHasTimeAndNoWorkerIsAtWork) {
  const auto rehearse = [this](const Picture& picture) {
    return RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(picture, 1, true); });
  };
  const auto small = std::make_shared<SizedSquare>(64);
  EXPECT_FALSE(rehearse(*small));
  EXPECT_TRUE(small->IsMadeHere());
  const auto large = std::make_shared<SizedSquare>(65);
  EXPECT_TRUE(rehearse(*large)) << "It made a larger one in the frame.";
  const auto working = std::make_shared<Testing::GatedSprite>();
  cache_.Prefetch(*working, 1);
  const auto whileBusy = std::make_shared<SizedSquare>(20);
  EXPECT_TRUE(rehearse(*whileBusy)) << "It made one in the frame while a worker was at work.";
  working->Open();
  RasterJobs::WaitUntilIdle();
  cache_.EndFrame();

  const auto slow = std::make_shared<SizedSquare>(20, RasterStore::InFrameBudget);
  const auto next = std::make_shared<SizedSquare>(20);
  EXPECT_FALSE(rehearse(*slow));
  EXPECT_TRUE(rehearse(*next)) << "It made one in the frame past the frame's share of time.";
  RasterJobs::WaitUntilIdle();
  cache_.EndFrame();
  const auto nextFrame = std::make_shared<SizedSquare>(20);
  EXPECT_FALSE(rehearse(*nextFrame));
}

/// A small sprite of a named drawing, which notes whether it was made on the calling thread.
struct SmallSprite final : Sprite {
  explicit SmallSprite(std::string name) : Sprite(std::move(name), {20, 20}) {}

  [[nodiscard]] Raster Rasterise(float scale) const override {
    const std::scoped_lock lock(mutex);
    threads.push_back(std::this_thread::get_id());
    return {Bitmap(CeilToInt(20 * scale), CeilToInt(20 * scale)), {0, 0, 20, 20}};
  }
  [[nodiscard]] bool CanRasteriseAside() const override { return true; }
  [[nodiscard]] std::optional<PixelRect> RasterBounds(float scale) const override {
    return PixelRect{0, 0, CeilToInt(20 * scale), CeilToInt(20 * scale)};
  }
  [[nodiscard]] bool IsMadeHere() const {
    const std::scoped_lock lock(mutex);
    return threads.size() == 1 && threads.front() == std::this_thread::get_id();
  }

  mutable std::mutex mutex;
  mutable std::vector<std::thread::id> threads;
};

/// A drawing named "Gated" large enough at `Scale` to be made in tiles, whose pixels come once it is let.
struct GatedTiles final : Sprite {
  static constexpr float Scale = 64;

  GatedTiles() : Sprite("Gated", {40, 40}) {}
  [[nodiscard]] Raster Rasterise(float scale) const override {
    return {RasteriseWindow(scale, *RasterBounds(scale)), {0, 0, 40, 40}};
  }
  [[nodiscard]] Bitmap RasteriseWindow(float /*scale*/, const PixelRect& window) const override {
    gate.wait();
    return Bitmap(window.width, window.height);
  }
  [[nodiscard]] bool CanRasteriseAside() const override { return true; }
  [[nodiscard]] std::optional<PixelRect> RasterBounds(float scale) const override {
    return PixelRect{0, 0, CeilToInt(40 * scale), CeilToInt(40 * scale)};
  }
  void Open() { opened.set_value(); }

  std::promise<void> opened;
  std::shared_future<void> gate = opened.get_future().share();
};

// While a worker draws from one drawing, whole or a tile of it, a small sprite of another, such as a tap's ring, is still made in
// the frame; one of the same drawing is not, as the frame would wait for the worker.
TEST_F(RasterStoreTest, ASmallSpriteIsMadeInTheFrameWhileTheWorkersDrawOtherDrawings) {
  for (const bool tiled : {false, true}) {
    SCOPED_TRACE(tiled ? "a tile" : "a whole picture");
    const auto whole = std::make_shared<Testing::GatedSprite>();
    const auto tiles = std::make_shared<GatedTiles>();
    if (tiled) {
      cache_.Prefetch(*tiles, GatedTiles::Scale, {0, 0, 0.1f, 0.1f});
    } else {
      cache_.Prefetch(*whole, 1);
    }
    const struct {
      const char* name;
      bool inFrame;
    } cases[] = {{"Ring", true}, {"Ring#glow", true}, {"Gated#arm", false}, {"Gated", false}};
    for (const auto& [name, inFrame] : cases) {
      // Each in a frame of its own, whose share of time for such pictures the one before has not spent.
      cache_.EndFrame();
      const auto sprite = std::make_shared<SmallSprite>(name);
      EXPECT_NE(RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*sprite, 1, true); }), inFrame) << name;
      EXPECT_EQ(sprite->IsMadeHere(), inFrame) << name;
    }
    whole->Open();
    tiles->Open();
    RasterJobs::WaitUntilIdle();
  }
}

TEST_F(RasterStoreTest, ADrawingWhosePixelsAreOnlyMadeAsideLetsGoOfWhatTheLibraryMadeOfItOnceTheyAre) {
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><circle cx="20" cy="20" r="16" fill="#f00"/></svg>)";
  Sprite::LetDrawingsGo();
  const std::size_t before = Sprite::ParsedDrawings();
  const auto ahead = Sprite::FromSvg("Ahead", svg);
  const auto inFrame = Sprite::FromSvg("InFrame", svg);
  cache_.Prefetch(*ahead, 1);
  cache_.Prefetch(*ahead, 3);
  RasterJobs::WaitUntilIdle();
  EXPECT_EQ(Sprite::ParsedDrawings(), before) << "made ahead, at two scales";
  EXPECT_TRUE(cache_.Get(*ahead, 1, true).HasScale(1));
  cache_.EndFrame();

  // One that a frame has made keeps it for the next frame that needs new pixels of it, aside or not.
  DrawFrame(*inFrame, 1);
  cache_.Prefetch(*inFrame, 3);
  RasterJobs::WaitUntilIdle();
  EXPECT_EQ(Sprite::ParsedDrawings(), before + 1);
  Sprite::LetDrawingsGo();
}

// A picture that outgrows the scale that is being made for it, as a tap's ring does, is drawn from those pixels once they are
// ready, while the next are made.
TEST_F(RasterStoreTest, PixelsMadeAsideForAnEarlierScaleStandInForTheNext) {
  const auto ring = std::make_shared<AsideSquare>();
  const auto rehearse = [&](float scale) { return RasterUpkeep::Rehearse(cache_, [&] { cache_.Get(*ring, scale, false); }); };
  EXPECT_TRUE(rehearse(0.5f));
  cache_.EndFrame();
  RasterJobs::WaitUntilIdle();
  EXPECT_FALSE(rehearse(0.7f)) << "It kept the frame waiting with pixels near enough at hand.";
  RasterJobs::WaitUntilIdle();
  EXPECT_EQ(ring->threads.size(), 2) << "It did not begin the new scale.";
}

TEST_F(RasterStoreTest, PanelsTextSpritesClipsAndAdditiveLightShareOneBatch) {
  const auto sprite = Sprite::FromPixels("dot", Bitmap(8, 8));
  DrawList list(cache_, {200, 200});
  list.DrawPanel({.top = Color::White(), .radius = 8, .edge = Color::Black(), .edgeWidth = 2}, {0, 0, 90, 90}, {});
  list.PushClip({0, 0, 50, 50}, {});
  list.DrawText(*TextLayout::Create("出撃 5/8", {}), {.outline = Color::Black(), .outlineWidth = 2}, {0, 0, 90, 40}, {});
  list.PopClip();
  list.DrawSprite(*sprite, {0, 0, 8, 8}, {.blend = Blend::Additive});
  list.DrawBox({0, 0, 8, 8}, {});
  EXPECT_EQ(list.Batches().size(), 1);
}

}  // namespace
}  // namespace Vorlan::Engine

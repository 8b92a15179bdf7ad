#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

#include "Core/Random.h"
#include "Engine/Graphics/AtlasPages.h"

namespace Vorlan::Engine {
namespace {

class AtlasPagesTest : public testing::Test, private ITextureFactory {
 protected:
  struct CountedTexture final : Texture {
    CountedTexture(int width, int height, std::shared_ptr<int> counter) : Texture(width, height), counter(std::move(counter)) {}
    void Upload(int /*x*/, int /*y*/, const Bitmap& /*bitmap*/) override {}
    std::shared_ptr<int> counter;
  };

  std::unique_ptr<Texture> CreateTexture(int width, int height) override {
    widths_.push_back(width);
    return std::make_unique<CountedTexture>(width, height, counter_);
  }
  [[nodiscard]] long Textures() const { return counter_.use_count() - 1; }

  /// Puts up a raster of that size, as one made whole is.
  std::pair<AtlasPages::Slot, TextureRegion> Put(int width, int height) {
    TextureRegion region;
    AtlasPages::Slot slot = pages_.Put(Bitmap(width, height), {}, region);
    return {std::move(slot), region};
  }

  std::shared_ptr<int> counter_ = std::make_shared<int>();
  std::vector<int> widths_;  ///< Of each texture made.
  AtlasPages pages_{*this};
};

TEST_F(AtlasPagesTest, APageIsGivenBackOnceNothingIsLeftOnItAndWhatSpillsGoesOnASmallerOne) {
  std::vector<AtlasPages::Slot> slots;
  while (Textures() < 2) slots.push_back(Put(150, 150).first);
  EXPECT_EQ(widths_, (std::vector{AtlasPages::PageSide, AtlasPages::SparePageSide}));
  slots.erase(slots.begin(), slots.end() - 1);
  pages_.DropEmpty();
  EXPECT_EQ(Textures(), 1);
  EXPECT_EQ(pages_.White(nullptr).texture, slots.back().GetTexture());
  // With no page of the full size left, the next one is.
  while (Textures() < 2) slots.push_back(Put(150, 150).first);
  EXPECT_EQ(widths_.back(), AtlasPages::PageSide);
  // One page stays for the white spot while nothing is drawn.
  slots.clear();
  pages_.DropEmpty();
  EXPECT_EQ(Textures(), 1);
}

TEST_F(AtlasPagesTest, ALargeRasterThatFitsOnNoPageGetsATextureOfItsOwnWhereASmallOneOpensAPage) {
  std::vector<std::pair<AtlasPages::Slot, TextureRegion>> put;
  while (Textures() < 2) put.push_back(Put(500, 500));
  EXPECT_EQ(widths_, (std::vector{AtlasPages::PageSide, 502}));
  EXPECT_FLOAT_EQ(put.back().second.uv.width, 500.0f / 502);
  EXPECT_EQ(put.back().second.texture, put.back().first.GetTexture());

  AtlasPages::Slot own = std::move(put.back().first);
  while (Textures() < 3) put.push_back(Put(150, 150));
  EXPECT_EQ(widths_.back(), AtlasPages::SparePageSide);
  // The texture goes with its slot, at once.
  own = AtlasPages::Slot();
  EXPECT_EQ(Textures(), 2);
}

TEST_F(AtlasPagesTest, RastersOfManyHeightsShareOnePageWhileItHasRoom) {
  // Each height needs a shelf of its own, and together they are far taller than a page, in either order.
  for (const bool tallestFirst : {true, false}) {
    std::vector<std::pair<AtlasPages::Slot, TextureRegion>> put;
    for (int step = 0; step < 25; ++step) {
      auto [slot, region] = Put(100, tallestFirst ? 500 - step * 20 : 20 + step * 20);
      for (const auto& [other, taken] : put) {
        if (taken.texture == region.texture) ASSERT_FALSE(taken.uv.Overlaps(region.uv)) << step;
      }
      put.emplace_back(std::move(slot), region);
    }
    EXPECT_EQ(Textures(), 1) << tallestFirst;
  }
}

TEST_F(AtlasPagesTest, RoomIsReusedAndNeverShared) {
  SeededRandom random(1);
  std::vector<std::pair<AtlasPages::Slot, TextureRegion>> live(40);
  for (int turn = 0; turn < 600; ++turn) {
    auto& [slot, region] = live[random.Range(0, 40)];
    const int side = CeilToInt(random.Range(4.0f, 200.0f));
    slot = AtlasPages::Slot();
    std::tie(slot, region) = Put(side, side);
    for (const auto& [other, taken] : live) {
      if (&other != &slot && other.GetTexture() == region.texture) ASSERT_FALSE(taken.uv.Overlaps(region.uv));
    }
  }
  EXPECT_EQ(Textures(), 1);
}

}  // namespace
}  // namespace Vorlan::Engine

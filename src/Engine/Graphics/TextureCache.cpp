#include "Engine/Graphics/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace Vorlan::Engine {
namespace {

constexpr int MaxPackedSide = 512;
constexpr int WhiteSide = 4;
/// A raster may stand in for scales between these multiples of its own.
constexpr float MaxMagnification = 1.12f;
constexpr float MaxMinification = 0.55f;

bool IsSameScale(float a, float b) { return std::abs(a - b) <= b * 0.002f; }

float RoundUpToHalfOctave(float scale) { return std::exp2(std::ceil(2 * std::log2(scale) - 0.01f) / 2); }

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

float Ratio(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

bool TextureRegion::HasScale(float wanted) const { return IsSameScale(scale, wanted); }

Vector2 TextureRegion::UvAt(Vector2 point) const {
  return {uv.x + (point.x - area.x) / area.width * uv.width, uv.y + (1 - (point.y - area.y) / area.height) * uv.height};
}

TextureRegion TextureCache::Get(const Picture& picture, float scale, bool exact) {
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  Stored& stored = Choose(entry, picture.IsScalable() ? scale : 1, exact);
  stored.lastDrawn = frame_;
  return stored.region;
}

TextureCache::Stored& TextureCache::Choose(Entry& entry, float scale, bool exact) {
  Stored* nearest = nullptr;
  for (Stored& stored : entry.rasters) {
    if (stored.region.HasScale(scale)) return stored;
    const float zoom = scale / stored.region.scale;
    if (zoom < MaxMinification || zoom > MaxMagnification) continue;
    if (!nearest || stored.region.scale > nearest->region.scale) nearest = &stored;
  }
  if (exact) {
    const bool resting =
        std::ranges::any_of(entry.askedBefore, [scale](float asked) { return std::abs(asked - scale) <= scale * 1e-5f; });
    if (resting || entry.rasters.empty()) return Store(entry, scale);
    entry.askedNow.push_back(scale);
  }
  return nearest ? *nearest : Store(entry, RoundUpToHalfOctave(scale));
}

TextureCache::Stored& TextureCache::Store(Entry& entry, float scale) {
  const Raster raster = entry.picture->Rasterise(scale);
  const Bitmap bordered = WithBorder(raster.bitmap);
  Stored stored;
  Reserve(stored, bordered.width, bordered.height);

  Texture& texture = stored.page ? *stored.page->texture : *stored.ownTexture;
  texture.Upload(stored.cell.x, stored.cell.y, bordered);
  changed_ = true;
  const int width = stored.page ? PageSide : bordered.width;
  const int height = stored.page ? PageSide : bordered.height;
  const Rect uv{Ratio(stored.cell.x + 1, width), Ratio(stored.cell.y + 1, height), Ratio(raster.bitmap.width, width),
                Ratio(raster.bitmap.height, height)};
  stored.region = {&texture, uv, raster.area, scale};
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
  if (!std::ranges::any_of(pages_, placeOn)) placeOn(AddPage());
}

TextureCache::Page& TextureCache::AddPage() {
  Page& page = pages_.emplace_back(Page{.texture = factory_.CreateTexture(PageSide, PageSide)});
  Bitmap white(WhiteSide, WhiteSide);
  std::ranges::fill(white.pixels, 0xffffffffu);
  const ShelfPacker::Cell corner = *page.packer.Allocate(WhiteSide, WhiteSide);
  page.texture->Upload(corner.x, corner.y, white);
  return page;
}

TextureRegion TextureCache::White(const Texture* preferred) {
  if (pages_.empty()) AddPage();
  const bool isPage = std::ranges::any_of(pages_, [preferred](const Page& page) { return page.texture.get() == preferred; });
  const float centre = Ratio(WhiteSide / 2, PageSide);
  return {isPage ? preferred : pages_.front().texture.get(), {centre, centre, 0, 0}, {0, 0, 1, 1}, 1};
}

void TextureCache::EndFrame() {
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& entry = at->second;
    const bool abandoned = entry.picture.use_count() == 1;
    const auto expired = [&](const Stored& stored) { return abandoned || frame_ - stored.lastDrawn > IdleFrames; };
    for (const Stored& stored : entry.rasters) {
      if (!stored.page || !expired(stored)) continue;
      stored.page->packer.Free(stored.cell);
      --stored.page->users;
    }
    std::erase_if(entry.rasters, expired);
    entry.askedBefore.swap(entry.askedNow);
    entry.askedNow.clear();
    at = entry.rasters.empty() ? entries_.erase(at) : std::next(at);
  }
  pages_.remove_if([this](const Page& page) { return page.users == 0 && &page != &pages_.front(); });
  ++frame_;
  changed_ = false;
}

void TextureCache::Clear() {
  entries_.clear();
  pages_.clear();
}

}  // namespace Vorlan::Engine

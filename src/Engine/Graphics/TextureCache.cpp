#include "Engine/Graphics/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Core/ThreadPool.h"

namespace Vorlan::Engine {
namespace {

constexpr int WhiteSide = 4;
/// A raster may stand in for scales between these multiples of its own.
constexpr float MaxMagnification = 1.12f;
constexpr float MaxMinification = 0.55f;

bool IsSameScale(float a, float b) { return std::abs(a - b) <= b * 0.002f; }

float RoundUpToHalfOctave(float scale) { return std::exp2(std::ceil(2 * std::log2(scale) - 0.01f) / 2); }

/// Whether a raster of scale `made` may stand in for one of scale `wanted`.
bool Serves(float made, float wanted) {
  const float zoom = wanted / made;
  return IsSameScale(made, wanted) || (zoom >= MaxMinification && zoom <= MaxMagnification);
}

/// Returns to the system the free pages inside the heap, which rasters, documents and layouts of a scene that is gone leave
/// behind: the allocator itself only gives back the top of the heap.
void GiveFreePagesBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// The threads that rasterise aside. A few, since each keeps fonts of its own for the drawings' texts while it lasts. A worker
/// lasts through the bursts of new drawings that a scene or a menu brings, and ends once none came for a while, so that a
/// player who stays on one screen does not keep every worker's fonts. Then the screen is settled, and what the burst freed
/// goes back too.
ThreadPool& Rasterisers() {
  static ThreadPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 2, 1, 4), std::chrono::seconds(3),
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

/// Cuts a convex outline of up to eight corners by the half-plane where `a·x + b·y <= limit`.
void Cut(std::array<Vector2, 8>& corners, int& count, float a, float b, float limit) {
  std::array<Vector2, 8> kept{};
  int keptCount = 0;
  for (int index = 0; index < count; ++index) {
    const Vector2 from = corners[static_cast<std::size_t>(index)];
    const Vector2 to = corners[static_cast<std::size_t>((index + 1) % count)];
    const float fromSide = a * from.x + b * from.y - limit;
    const float toSide = a * to.x + b * to.y - limit;
    if (fromSide <= 0 && keptCount < 8) kept[static_cast<std::size_t>(keptCount++)] = from;
    if ((fromSide < 0) != (toSide < 0) && fromSide != 0 && toSide != 0 && keptCount < 8) {
      kept[static_cast<std::size_t>(keptCount++)] = Lerp(from, to, fromSide / (fromSide - toSide));
    }
  }
  corners = kept;
  count = keptCount;
}

/// Outlines the inked pixels by their bounding box less its corners, which round pictures leave clear, and tells whether
/// every pixel is opaque. Each inked pixel keeps a pixel round it, which filtering reads.
void OutlineInk(const Bitmap& bitmap, TextureRegion& region) {
  int left = bitmap.width;
  int top = bitmap.height;
  int right = -1;
  int bottom = -1;
  // The extremes of x + y and x - y, which place the diagonal cuts.
  int lowSum = INT_MAX;
  int highSum = INT_MIN;
  int lowDifference = INT_MAX;
  int highDifference = INT_MIN;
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
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
    lowSum = std::min(lowSum, first + y);
    highSum = std::max(highSum, last + y);
    lowDifference = std::min(lowDifference, first - y);
    highDifference = std::max(highDifference, last - y);
    if (opaque) opaque = std::all_of(row, row + bitmap.width, [](std::uint32_t pixel) { return (pixel >> 24) == 0xff; });
  }
  region.opaque = opaque;
  if (right < 0) {
    region.inkCorners = 0;
    return;
  }
  // In pixels from the top left: the pixel (x, y) covers x to x + 1, and filtering reads one more on each side.
  const auto width = static_cast<float>(bitmap.width);
  const auto height = static_cast<float>(bitmap.height);
  const float x0 = static_cast<float>(std::max(left - 1, 0));
  const float y0 = static_cast<float>(std::max(top - 1, 0));
  const float x1 = std::min(static_cast<float>(right + 2), width);
  const float y1 = std::min(static_cast<float>(bottom + 2), height);
  std::array<Vector2, 8> corners{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
  int count = 4;
  Cut(corners, count, -1, -1, -static_cast<float>(lowSum - 2));
  Cut(corners, count, 1, 1, static_cast<float>(highSum + 4));
  Cut(corners, count, -1, 1, -static_cast<float>(lowDifference - 3));
  Cut(corners, count, 1, -1, static_cast<float>(highDifference + 3));
  for (int index = 0; index < count; ++index) {
    const Vector2 pixel = corners[static_cast<std::size_t>(index)];
    region.ink[static_cast<std::size_t>(index)] = {pixel.x / width, 1 - pixel.y / height};
  }
  region.inkCorners = count;
}

}  // namespace

bool TextureRegion::HasScale(float wanted) const { return IsSameScale(scale, wanted); }

Vector2 TextureRegion::UvAt(Vector2 point) const {
  return {uv.x + (point.x - area.x) / area.width * uv.width, uv.y + (1 - (point.y - area.y) / area.height) * uv.height};
}

TextureRegion TextureCache::Get(const Picture& picture, float scale, bool exact) {
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  const float wanted = picture.IsScalable() ? scale : 1;
  const bool defers = rehearsing_ && picture.CanRasteriseAside();
  if (entry.prefetched && (!defers || entry.prefetched->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
    TakePrefetched(entry, wanted);
  const Choice choice = Choose(entry, wanted, exact);
  if (choice.stored) {
    choice.stored->lastDrawn = frame_;
    return choice.stored->region;
  }
  if (!defers) {
    Stored& stored = Store(entry, choice.scale);
    stored.lastDrawn = frame_;
    return stored.region;
  }
  if (!entry.prefetched || !Serves(entry.prefetched->scale, wanted)) Begin(entry, choice.scale);
  begunAside_ = true;
  TextureRegion nothing = White(nullptr);
  nothing.opaque = false;
  return nothing;
}

TextureCache::Choice TextureCache::Choose(Entry& entry, float scale, bool exact) {
  Stored* nearest = nullptr;
  for (Stored& stored : entry.rasters) {
    if (stored.region.HasScale(scale)) return {&stored};
    if (!Serves(stored.region.scale, scale)) continue;
    if (!nearest || stored.region.scale > nearest->region.scale) nearest = &stored;
  }
  if (exact) {
    const bool resting =
        std::ranges::any_of(entry.askedBefore, [scale](float asked) { return std::abs(asked - scale) <= scale * 1e-5f; });
    if (resting || entry.rasters.empty()) return {.scale = scale};
    entry.askedNow.push_back(scale);
  }
  return nearest ? Choice{nearest} : Choice{.scale = RoundUpToHalfOctave(scale)};
}

void TextureCache::Prefetch(const Picture& picture, float scale) {
  if (!picture.CanRasteriseAside() || !picture.IsScalable()) return;
  Entry& entry = entries_[&picture];
  if (!entry.picture) entry.picture = picture.shared_from_this();
  const float wanted = RoundUpToHalfOctave(scale);
  const bool served =
      std::ranges::any_of(entry.rasters, [scale](const Stored& stored) { return Serves(stored.region.scale, scale); });
  if (served || (entry.prefetched && IsSameScale(entry.prefetched->scale, wanted))) return;
  Begin(entry, wanted);
}

void TextureCache::Begin(Entry& entry, float scale) {
  // One at a time: one still being made is left to finish unread.
  auto pixels = std::make_shared<std::promise<Prepared>>();
  entry.prefetched.emplace(scale, frame_, pixels->get_future());
  Rasterisers().Run([picture = entry.picture, scale, pixels] {
    try {
      pixels->set_value(Prepare(*picture, scale));
    } catch (...) {
      pixels->set_exception(std::current_exception());
    }
  });
}

bool TextureCache::Rehearse(const std::function<void()>& draw) {
  struct Rehearsal {
    explicit Rehearsal(bool& flag) : flag(flag) { flag = true; }
    Rehearsal(const Rehearsal&) = delete;
    ~Rehearsal() { flag = false; }
    bool& flag;
  };
  begunAside_ = false;
  {
    const Rehearsal rehearsal(rehearsing_);
    draw();
  }
  return std::exchange(begunAside_, false);
}

void TextureCache::KeepBegun(const Picture& picture) {
  const auto found = entries_.find(&picture);
  if (found != entries_.end() && found->second.prefetched) found->second.prefetched->kept = true;
}

void TextureCache::WaitForRasters() { Rasterisers().WaitUntilIdle(); }

bool TextureCache::IsRasterising(const Picture& picture) const {
  const auto found = entries_.find(&picture);
  return found != entries_.end() && found->second.prefetched &&
         found->second.prefetched->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void TextureCache::TakePrefetched(Entry& entry, float scale) {
  if (!Serves(entry.prefetched->scale, scale)) return;
  Prepared prepared = entry.prefetched->pixels.get();
  entry.prefetched.reset();
  Place(entry, std::move(prepared)).lastDrawn = frame_;
}

TextureCache::Prepared TextureCache::Prepare(const Picture& picture, float scale) {
  Prepared prepared{.raster = picture.Rasterise(scale)};
  if (prepared.raster.bitmap.pixels.size() <= MostCopiedPixels) prepared.bordered = WithBorder(prepared.raster.bitmap);
  prepared.region = {.area = prepared.raster.area, .scale = scale};
  OutlineInk(prepared.raster.bitmap, prepared.region);
  return prepared;
}

TextureCache::Stored& TextureCache::Store(Entry& entry, float scale) { return Place(entry, Prepare(*entry.picture, scale)); }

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
  changed_ = true;
  const int width = stored.page ? PageSide : bitmap.width + 2;
  const int height = stored.page ? PageSide : bitmap.height + 2;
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
  return {.texture = isPage ? preferred : pages_.front().texture.get(),
          .uv = {centre, centre, 0, 0},
          .area = {0, 0, 1, 1},
          .opaque = true,
          .scale = 1};
}

void TextureCache::EndFrame() {
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& entry = at->second;
    const bool abandoned = entry.picture.use_count() == 1;
    if (entry.prefetched && ((abandoned && !entry.prefetched->kept) || frame_ - entry.prefetched->since > IdleFrames))
      entry.prefetched.reset();
    const auto latest = std::ranges::max_element(entry.rasters, {}, &Stored::lastDrawn);
    const std::uint64_t lastDrawn = latest == entry.rasters.end() ? 0 : latest->lastDrawn;
    const auto expired = [&](const Stored& stored) {
      const std::uint64_t idle = frame_ - stored.lastDrawn;
      return abandoned || idle > IdleFrames || (stored.lastDrawn < lastDrawn && idle > SupersededFrames);
    };
    for (const Stored& stored : entry.rasters) {
      if (!stored.page || !expired(stored)) continue;
      stored.page->packer.Free(stored.cell);
      --stored.page->users;
    }
    std::erase_if(entry.rasters, expired);
    entry.askedBefore.swap(entry.askedNow);
    entry.askedNow.clear();
    at = entry.rasters.empty() && !entry.prefetched ? entries_.erase(at) : std::next(at);
  }
  // One page stays while nothing is drawn, for the white spot.
  bool keepOne = std::ranges::none_of(pages_, [](const Page& page) { return page.users > 0; });
  pages_.remove_if([&keepOne](const Page& page) { return page.users == 0 && !std::exchange(keepOne, false); });
  ++frame_;
  changed_ = false;
}

void TextureCache::Clear() {
  entries_.clear();
  pages_.clear();
}

}  // namespace Vorlan::Engine

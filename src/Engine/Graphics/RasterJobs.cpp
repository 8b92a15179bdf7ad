#include "Engine/Graphics/RasterJobs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "Core/Heap.h"
#include "Core/ThreadPool.h"
#include "Engine/Graphics/InkOutline.h"
#include "Engine/Graphics/Sprite.h"

namespace Vorlan::Engine {
namespace {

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
ThreadPool& Workers() {
  static ThreadPool pool(std::clamp(UsableProcessors() - 2, 1, RasterJobs::MostWorkers), std::chrono::seconds(3),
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

}  // namespace

std::optional<std::string_view> DrawingOf(const Picture& picture) {
  const std::optional<std::string>* part = nullptr;
  if (const auto* tile = dynamic_cast<const RasterTile*>(&picture)) part = &tile->Drawing();
  if (const auto* cut = dynamic_cast<const RasterCutPicture*>(&picture)) part = &cut->Drawing();
  if (!part) return SpriteDrawingOf(picture);
  return *part ? std::optional<std::string_view>(**part) : std::nullopt;
}

std::size_t PixelBytesOf(const Picture& picture, float scale) {
  if (const auto* tile = dynamic_cast<const RasterTile*>(&picture))
    return BorderedBytes(tile->Window().width, tile->Window().height);
  if (const auto* cut = dynamic_cast<const RasterCutPicture*>(&picture))
    return BorderedBytes(cut->Cut().width, cut->Cut().height);
  const auto bounds = picture.RasterBounds(scale);
  return bounds ? BorderedBytes(bounds->width, bounds->height) : 0;
}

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

Prepared MakePixels(const Picture& picture, float scale) {
  if (const auto* tile = dynamic_cast<const RasterTile*>(&picture)) {
    // Bordered by its true neighbours, which are no pixels of its own: they only tell where filtering carries ink into it.
    Prepared prepared{.bordered = tile->Bordered()};
    prepared.raster.bitmap.width = tile->Window().width;
    prepared.raster.bitmap.height = tile->Window().height;
    prepared.raster.area = tile->Area();
    prepared.region = {.area = prepared.raster.area, .scale = scale};
    prepared.region.SetInk(MeasureInk(prepared.bordered, 1));
    return prepared;
  }
  Prepared prepared{.raster = picture.Rasterise(scale)};
  prepared.region = {.area = prepared.raster.area, .scale = scale};
  prepared.region.SetInk(MeasureInk(prepared.raster.bitmap));
  if (prepared.raster.bitmap.pixels.size() <= MostCopiedPixels) {
    prepared.bordered = WithBorder(prepared.raster.bitmap);
    // Only the bordered copy goes up, so the raster keeps only its size, as a tile's does: pixels made ahead may wait many
    // frames to be drawn, and would otherwise wait twice over.
    prepared.raster.bitmap.pixels = std::vector<std::uint32_t>();
  }
  return prepared;
}

std::shared_ptr<const Picture> MakeTile(const std::shared_ptr<const Picture>& whole, const TileGrid& grid, int column, int row) {
  return std::make_shared<RasterTile>(whole, grid, grid.Tile(column, row));
}

std::shared_ptr<const Picture> MakeCut(const std::shared_ptr<const Picture>& whole, RasterCut cut) {
  return std::make_shared<RasterCutPicture>(whole, std::move(cut));
}

bool IsTile(const Picture& picture) { return dynamic_cast<const RasterTile*>(&picture) != nullptr; }

std::future<Prepared> RasterJobs::Make(std::shared_ptr<const Picture> picture, float scale, Urgency urgency) {
  auto pixels = std::make_shared<std::promise<Prepared>>();
  std::future<Prepared> made = pixels->get_future();
  std::shared_ptr<const void> aside = picture->MakingAside();
  auto job = [picture = std::move(picture), scale, pixels, aside = std::move(aside)]() mutable {
    try {
      pixels->set_value(MakePixels(*picture, scale));
    } catch (...) {
      pixels->set_exception(std::current_exception());
    }
    aside.reset();
    Heap::GiveFreePagesBackOver(MostFreeResident);
  };
  if (urgency == Urgency::Now) {
    Workers().RunFirst(std::move(job));
  } else {
    Workers().Run(std::move(job));
  }
  return made;
}

void RasterJobs::RunAside(std::function<void()> job) { Workers().Run(std::move(job)); }

void RasterJobs::WaitUntilIdle() { Workers().WaitUntilIdle(); }

}  // namespace Vorlan::Engine

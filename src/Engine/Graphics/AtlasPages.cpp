/*
 * Finds room for rasters, uploads them with a border one pixel wide and tells where they lie in
 * texture coordinates. `Put` reserves a slot, either a cell on a shared page or a whole texture,
 * then uploads into it and records the change. The slot frees its cell and lowers the page's user
 * count as it ends, but the page itself stays until `DropEmpty` is called.
 */
#include "Engine/Graphics/AtlasPages.h"

#include <algorithm>
#include <utility>

namespace Vorlan::Engine {
namespace {

constexpr int WhiteSide = 4;

float Ratio(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

/// Uploads the pixels one in from `x` and `y`, and their outermost ones once more round them as strips: a bordered copy of a
/// large raster would cost as much memory again while it goes up.
void UploadWithBorderStrips(Texture& texture, int x, int y, const Bitmap& bitmap) {
  const int width = bitmap.width;
  const int height = bitmap.height;
  const auto row = [&bitmap](int index) { return bitmap.pixels.begin() + std::ptrdiff_t{index} * bitmap.width; };
  texture.Upload(x + 1, y + 1, bitmap);
  Bitmap edge(width + 2, 1);
  for (const int side : {0, height - 1}) {
    // The row is two pixels wider than the raster, so the top and bottom strips also fill the four
    // corners; the columns below need just the raster's height.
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

}  // namespace

AtlasPages::Slot::Slot(Slot&& other) noexcept
    : page_(std::exchange(other.page_, nullptr)), cell_(other.cell_), own_(std::move(other.own_)) {}

AtlasPages::Slot& AtlasPages::Slot::operator=(Slot&& other) noexcept {
  if (this == &other) return *this;
  Release();
  // The source loses its page, so that the cell is freed once and the user counted off once.
  page_ = std::exchange(other.page_, nullptr);
  cell_ = other.cell_;
  own_ = std::move(other.own_);
  return *this;
}

AtlasPages::Slot::~Slot() { Release(); }

void AtlasPages::Slot::Release() {
  if (!page_) return;
  page_->packer.Free(cell_);
  --page_->users;
  page_ = nullptr;
}

const Texture* AtlasPages::Slot::GetTexture() const { return page_ ? page_->texture.get() : own_.get(); }

AtlasPages::Slot AtlasPages::Put(const Bitmap& raster, const Bitmap& bordered, TextureRegion& region) {
  Slot slot;
  Reserve(slot, raster.width + 2, raster.height + 2);
  Texture& texture = slot.page_ ? *slot.page_->texture : *slot.own_;
  const ShelfPacker::Cell& cell = slot.cell_;
  // With both bitmaps empty the room is reserved and nothing is uploaded.
  if (!bordered.pixels.empty()) {
    texture.Upload(cell.x, cell.y, bordered);
  } else if (!raster.pixels.empty()) {
    UploadWithBorderStrips(texture, cell.x, cell.y, raster);
  }
  const int width = slot.page_ ? slot.page_->side : raster.width + 2;
  const int height = slot.page_ ? slot.page_->side : raster.height + 2;
  changes_.push_back(
      {&texture, slot.page_ ? PixelRect{cell.x, cell.y, raster.width + 2, raster.height + 2} : PixelRect{0, 0, width, height}});
  region.texture = &texture;
  // The border is left out of the region. A 100 by 50 raster in a cell at 200, 300 of a 2048 page
  // starts at 201/2048, 301/2048 and spans 100/2048 by 50/2048.
  region.uv = {Ratio(cell.x + 1, width), Ratio(cell.y + 1, height), Ratio(raster.width, width), Ratio(raster.height, height)};
  return slot;
}

void AtlasPages::Reserve(Slot& slot, int width, int height) {
  // The sizes include the border, so a raster 510 wide can still be packed and one of 511 cannot.
  if (std::max(width, height) > MaxPackedSide) {
    slot.own_ = factory_.CreateTexture(width, height);
    return;
  }
  const auto placeOn = [&](Page& page) {
    const auto cell = page.packer.Allocate(width, height);
    if (!cell) return false;
    // The pointer stays good while other pages come and go, because `pages_` is a list.
    slot.page_ = &page;
    slot.cell_ = *cell;
    ++page.users;
    return true;
  };
  if (std::ranges::any_of(pages_, placeOn)) return;
  // The limit is 32768 pixels: 200 by 200 gets its own texture, 150 by 150 opens a page. With no
  // pages yet, one is opened whatever the area.
  if (!pages_.empty() && static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > MostPixelsOnANewPage) {
    slot.own_ = factory_.CreateTexture(width, height);
    return;
  }
  placeOn(AddPage());
}

AtlasPages::Page& AtlasPages::AddPage() {
  // Once the full-sized page has been dropped, the next one added is full-sized again, even if
  // spare ones remain.
  const bool hasFull = std::ranges::any_of(pages_, [](const Page& page) { return page.side == PageSide; });
  const int side = hasFull ? SparePageSide : PageSide;
  Page& page = pages_.emplace_back(Page{.side = side, .texture = factory_.CreateTexture(side, side)});
  Bitmap white(WhiteSide, WhiteSide);
  std::ranges::fill(white.pixels, 0xffffffffu);
  // Has to be the page's first cell, as `White` looks for it at the origin. It is not counted as a
  // user, so a page with nothing else on it is empty.
  const ShelfPacker::Cell corner = *page.packer.Allocate(WhiteSide, WhiteSide);
  page.texture->Upload(corner.x, corner.y, white);
  return page;
}

TextureRegion AtlasPages::White(const Texture* preferred) {
  if (pages_.empty()) AddPage();
  const auto found = std::ranges::find_if(pages_, [preferred](const Page& page) { return page.texture.get() == preferred; });
  const Page& page = found == pages_.end() ? pages_.front() : *found;
  // The middle of the 4 by 4 spot, with a region of no size, keeps filtering on white pixels.
  const float centre = Ratio(WhiteSide / 2, page.side);
  return {.texture = page.texture.get(), .uv = {centre, centre, 0, 0}, .area = {0, 0, 1, 1}, .opaque = true, .scale = 1};
}

void AtlasPages::DropEmpty() {
  // One page stays while nothing is drawn, for the white spot.
  bool keepOne = std::ranges::none_of(pages_, [](const Page& page) { return page.users > 0; });
  // The exchange is reached for empty pages alone: if none is in use, the first is spared and the
  // others go.
  pages_.remove_if([&keepOne](const Page& page) { return page.users == 0 && !std::exchange(keepOne, false); });
}

}  // namespace Vorlan::Engine

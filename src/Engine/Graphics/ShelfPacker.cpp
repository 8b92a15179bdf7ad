/*
 * Packs rectangles into a page by tracking free stretches along two axes: the rows left in each
 * lane and the columns left on each shelf. Allocate tries a shelf of the same rounded height, then
 * a new shelf, then a taller one. Free gives the columns back, and the shelf's rows too once
 * nothing is left on it.
 */
#include "Engine/Graphics/ShelfPacker.h"

#include <algorithm>
#include <vector>

namespace Vorlan::Engine {
namespace {

// Rounding up lets similar heights share a shelf: 20 becomes 24, and 65 becomes 96.
int ShelfHeight(int height) {
  const int step = height <= 64 ? 8 : 32;
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<int> ShelfPacker::Gaps::Take(int length) {
  const auto gap = std::ranges::find_if(lengths_, [length](const auto& free) { return free.second >= length; });
  if (gap == lengths_.end()) return std::nullopt;
  const auto [start, available] = *gap;
  lengths_.erase(gap);
  if (available > length) lengths_.emplace(start + length, available - length);
  return start;
}

// Joins the gap that follows, then the one before: with gaps from 0 to 10 and from 30 to 50,
// returning 10 to 30 leaves one gap of 50.
int ShelfPacker::Gaps::Return(int start, int length) {
  if (const auto next = lengths_.extract(start + length)) length += next.mapped();
  if (const auto after = lengths_.lower_bound(start); after != lengths_.begin()) {
    auto& [previousStart, previousLength] = *std::prev(after);
    if (previousStart + previousLength == start) return previousLength += length;
  }
  return lengths_[start] = length;
}

ShelfPacker::ShelfPacker(int side, int lane) : lane_(lane) {
  for (int left = 0; left + lane <= side; left += lane) rows_.emplace_back(side);
}

std::optional<ShelfPacker::Cell> ShelfPacker::Allocate(int width, int height) {
  if (width > lane_) return std::nullopt;
  height = ShelfHeight(height);
  const auto take = [&](const Place& place, Shelf& shelf) -> std::optional<Cell> {
    const auto x = shelf.columns.Take(width);
    if (!x) return std::nullopt;
    return Cell{place.first + *x, place.second, width};
  };
  for (auto& [place, shelf] : shelves_) {
    if (shelf.height != height) continue;
    if (const auto cell = take(place, shelf)) return cell;
  }
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    if (const auto y = rows_[index].Take(height)) {
      const Place place{static_cast<int>(index) * lane_, *y};
      // This take cannot fail, as a new shelf is a whole lane wide and `width` is no wider.
      return take(place, shelves_.emplace(place, Shelf{height, Gaps(lane_)}).first->second);
    }
  }
  // Out of rows, the room left on taller shelves serves, the lowest first, before the page counts as full.
  std::vector<std::pair<int, Place>> taller;
  for (const auto& [place, shelf] : shelves_) {
    if (shelf.height > height) taller.emplace_back(shelf.height, place);
  }
  std::ranges::sort(taller);
  for (const auto& [shelfHeight, place] : taller) {
    if (const auto cell = take(place, shelves_.at(place))) return cell;
  }
  return std::nullopt;
}

void ShelfPacker::Free(const Cell& cell) {
  // Whole division finds the lane: with lanes of 256, a cell at 300 lies 44 into the lane at 256.
  const Place place{cell.x / lane_ * lane_, cell.y};
  Shelf& shelf = shelves_.at(place);
  if (shelf.columns.Return(cell.x - place.first, cell.width) < lane_) return;
  // The shelf's rounded height goes back, not the picture's, and it is read before the erase ends
  // `shelf`.
  rows_[static_cast<std::size_t>(place.first / lane_)].Return(cell.y, shelf.height);
  shelves_.erase(place);
}

}  // namespace Vorlan::Engine

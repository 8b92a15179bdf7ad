#include "Engine/Graphics/ShelfPacker.h"

#include <algorithm>
#include <vector>

namespace Vorlan::Engine {
namespace {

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

int ShelfPacker::Gaps::Return(int start, int length) {
  if (const auto next = lengths_.extract(start + length)) length += next.mapped();
  if (const auto after = lengths_.lower_bound(start); after != lengths_.begin()) {
    auto& [previousStart, previousLength] = *std::prev(after);
    if (previousStart + previousLength == start) return previousLength += length;
  }
  return lengths_[start] = length;
}

std::optional<ShelfPacker::Cell> ShelfPacker::Allocate(int width, int height) {
  if (width > side_) return std::nullopt;
  height = ShelfHeight(height);
  for (auto& [y, shelf] : shelves_) {
    if (shelf.height != height) continue;
    if (const auto x = shelf.columns.Take(width)) return Cell{*x, y, width};
  }
  if (const auto y = rows_.Take(height)) {
    Shelf& shelf = shelves_.emplace(*y, Shelf{height, Gaps(side_)}).first->second;
    return Cell{*shelf.columns.Take(width), *y, width};
  }
  // Out of rows, the room left on taller shelves serves, the lowest first, before the page counts as full: every height has a
  // shelf of its own, and a page holds far fewer shelves than there are heights.
  std::vector<std::pair<int, int>> taller;
  for (const auto& [y, shelf] : shelves_) {
    if (shelf.height > height) taller.emplace_back(shelf.height, y);
  }
  std::ranges::sort(taller);
  for (const auto& [shelfHeight, y] : taller) {
    if (const auto x = shelves_.at(y).columns.Take(width)) return Cell{*x, y, width};
  }
  return std::nullopt;
}

void ShelfPacker::Free(const Cell& cell) {
  Shelf& shelf = shelves_.at(cell.y);
  if (shelf.columns.Return(cell.x, cell.width) < side_) return;
  rows_.Return(cell.y, shelf.height);
  shelves_.erase(cell.y);
}

}  // namespace Vorlan::Engine

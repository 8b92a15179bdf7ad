#include "Engine/Graphics/ShelfPacker.h"

#include <algorithm>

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
  const auto y = rows_.Take(height);
  if (!y) return std::nullopt;
  Shelf& shelf = shelves_.emplace(*y, Shelf{height, Gaps(side_)}).first->second;
  return Cell{*shelf.columns.Take(width), *y, width};
}

void ShelfPacker::Free(const Cell& cell) {
  Shelf& shelf = shelves_.at(cell.y);
  if (shelf.columns.Return(cell.x, cell.width) < side_) return;
  rows_.Return(cell.y, shelf.height);
  shelves_.erase(cell.y);
}

}  // namespace Vorlan::Engine

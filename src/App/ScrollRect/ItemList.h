#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Vorlan::App::ScrollRect {

/// The entries that a loop scroll view shows, one in each cell.
template <class Entry>
class ItemList {
 public:
  explicit ItemList(std::vector<Entry> entries = {}) : entries_(std::move(entries)) {}

  [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] const Entry& GetItem(int index) const { return entries_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Vorlan::App::ScrollRect

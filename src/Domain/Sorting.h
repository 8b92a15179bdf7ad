#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <string_view>
#include <vector>

#include "Core/Text.h"

namespace Vorlan::Domain {

/// The direction of a list that the player sorts.
enum class OrderType { Ascending, Descending };

/// The name that the player reads.
constexpr std::string_view GetName(OrderType type) { return type == OrderType::Descending ? "降順" : "昇順"; }

/// The key and the direction that the player chose for a list. The setters return the `Sorter`, so that calls chain.
template <class Sorter, class Key>
class SortChoice {
 public:
  [[nodiscard]] Key SortType() const { return sortType_; }
  [[nodiscard]] Domain::OrderType OrderType() const { return orderType_; }

  Sorter& SetSortType(Key type) {
    sortType_ = type;
    return static_cast<Sorter&>(*this);
  }

  Sorter& SetOrderType(Domain::OrderType type) {
    orderType_ = type;
    return static_cast<Sorter&>(*this);
  }

 protected:
  SortChoice(Key sortType, Domain::OrderType orderType) : sortType_(sortType), orderType_(orderType) {}

 private:
  Key sortType_;
  Domain::OrderType orderType_;
};

/// A text as a sort key, in the order of a Japanese dictionary.
struct Collated {
  std::string_view text;

  std::weak_ordering operator<=>(const Collated& other) const { return Text::Collate(text, other.text) <=> 0; }
  bool operator==(const Collated& other) const { return *this <=> other == 0; }
};

/// Sorts stably by `key(item)`; a tuple as the key gives tie-breaks. Equal items keep their order in both directions, so
/// sorting by a tie-break first and by the main key afterwards gives each its own direction.
template <class T, class Key>
void SortBy(std::vector<T>& items, OrderType order, Key key) {
  std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
    return order == OrderType::Ascending ? std::invoke(key, a) < std::invoke(key, b) : std::invoke(key, b) < std::invoke(key, a);
  });
}

}  // namespace Vorlan::Domain

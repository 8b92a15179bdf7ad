#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "Core/Random.h"

namespace Vorlan::App::Extensions {

/// Of the first match, or -1.
template <class T, class Predicate>
[[nodiscard]] int FindIndex(const std::vector<T>& list, Predicate predicate) {
  const auto found = std::find_if(list.begin(), list.end(), predicate);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// A default `T` for an empty list.
template <class T>
[[nodiscard]] T GetRandom(const std::vector<T>& list, IRandom& random) {
  return list.empty() ? T() : list[random.Range(0, static_cast<int>(list.size()))];
}

/// As much of the range as the list has.
template <class T>
[[nodiscard]] std::vector<T> SafeGetRange(const std::vector<T>& list, std::size_t index, std::size_t count) {
  if (index >= list.size()) return {};
  return {list.begin() + index, list.begin() + index + std::min(count, list.size() - index)};
}

/// The first element of each key, in order.
template <class T, class KeySelector>
[[nodiscard]] std::vector<T> Distinct(const std::vector<T>& list, KeySelector keyOf) {
  std::vector<T> kept;
  for (const T& element : list) {
    const auto hasSameKey = [&](const T& other) { return std::invoke(keyOf, other) == std::invoke(keyOf, element); };
    if (std::none_of(kept.begin(), kept.end(), hasSameKey)) kept.push_back(element);
  }
  return kept;
}

}  // namespace Vorlan::App::Extensions

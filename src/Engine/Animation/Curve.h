#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "Core/Math.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Value.h"

namespace Vorlan::Engine {

/// A key as written, with its time settled and its value still text.
struct WrittenKey {
  float time;
  std::string_view value;
  Ease ease;
};

/// Reads "[time:] value [ease]; ...". A key without a time lies evenly between its neighbours, the first at 0 and the last at
/// `duration`. An ease shapes the way to its key.
std::vector<WrittenKey> ReadKeys(std::string_view text, std::optional<float> duration, Ease ease);

/// A number or a colour that changes over time, and holds still before its first key and after its last.
template <class T>
struct Curve {
  struct Key {
    float time;
    T value;
    Ease ease = Ease::Linear;
  };

  static Curve Read(std::string_view text, std::optional<float> duration, Ease ease) {
    Curve curve;
    for (const WrittenKey& key : ReadKeys(text, duration, ease)) curve.keys.push_back({key.time, Parsed<T>(key.value), key.ease});
    return curve;
  }

  [[nodiscard]] T At(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const auto from = std::prev(to);
    if (to == keys.end()) return from->value;
    return LerpUnclamped(from->value, to->value, Eased(to->ease, InverseLerp(from->time, to->time, time)));
  }

  std::vector<Key> keys;  ///< In order of time; never empty.
};

/// As a field, a curve runs over a life from 0 to 1.
template <class T>
void ParseValue(std::string_view text, Curve<T>& curve) {
  curve = Curve<T>::Read(text, 1, Ease::Linear);
}

}  // namespace Vorlan::Engine

#pragma once

#include "Engine/Animation/Curve.h"

namespace Vorlan::Engine {

/// How something trembles around its place.
struct Shaking {
  float duration = 0.5f;
  Vector2 strength{1, 1};  ///< The farthest it goes along each axis.
  int vibrato = 10;        ///< Swings a second.
  float randomness = 90;   ///< By how many degrees a swing may miss the opposite direction.
  bool fadeOut = true;

  /// Rolls the offsets over a time from 0 to 1; they begin and end at zero.
  [[nodiscard]] Curve<Vector2> Roll() const;
};

}  // namespace Vorlan::Engine

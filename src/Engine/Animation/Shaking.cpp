#include "Engine/Animation/Shaking.h"

#include "Core/Random.h"

namespace Vorlan::Engine {
namespace {

constexpr int MaxSwings = 1000;

/// Apart from the game's chance, so that a shake never changes a battle.
SeededRandom chance(1);

}  // namespace

Curve<Vector2> Shaking::Roll() const {
  const auto swings = static_cast<float>(Clamp(RoundToInt(duration * static_cast<float>(vibrato)), 2, MaxSwings));
  Curve<Vector2> offsets{{{0, {}}}};
  float angle = chance.Range(0.0f, 360.0f);
  for (float swing = 0; swing < swings; ++swing) {
    const float reach = fadeOut ? 1 - swing / swings : 1;
    offsets.keys.push_back({(swing + 0.5f) / swings, Vector2{reach, 0}.Rotated(angle) * strength, Ease::InOutSine});
    angle += 180 + chance.Range(-randomness, randomness);
  }
  offsets.keys.push_back({1, {}, Ease::InOutSine});
  return offsets;
}

}  // namespace Vorlan::Engine

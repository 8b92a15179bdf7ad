#include "Engine/Animation/Ease.h"

#include "Core/Math.h"

namespace Vorlan::Engine {
namespace {

constexpr float Overshoot = 1.70158f;

/// The `In` form of each family, in the enumeration's order; `Out` and `InOut` are reflections of it.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * ((Overshoot + 1) * t - Overshoot); },
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;
  const int index = ToNumber(ease) - ToNumber(Ease::InSine);
  const auto in = Families[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Vorlan::Engine

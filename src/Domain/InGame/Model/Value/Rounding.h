#pragma once

#include <cstdint>
#include <limits>

namespace Vorlan::Domain::InGame::Model {

/// `RoundToInt` for constant expressions: ties go to the even integer, a value beyond the range of `int` saturates, and what is
/// not a number gives 0.
constexpr int NearestInt(double value) {
  if (value != value) return 0;
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  const auto whole = static_cast<int>(value);
  const double fraction = value < 0 ? whole - value : value - whole;
  if (fraction < 0.5 || (fraction == 0.5 && whole % 2 == 0)) return whole;
  return value < 0 ? whole - 1 : whole + 1;
}

/// Adds two integer forms without overflow, as the float that the constructors of the value types take.
constexpr float SumAsFloat(int a, int b) { return static_cast<float>(std::int64_t{a} + b); }

}  // namespace Vorlan::Domain::InGame::Model

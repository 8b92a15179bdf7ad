/*
 * Turns a rate given in any one scale into all the others at construction. The two finest scales
 * are stored as rounded integers and the coarser ones as floats, from which the plain factor is
 * derived. Adding works on the integers and multiplying on the factor, so the two differ in what
 * they round away.
 */
#pragma once

#include "Domain/InGame/Model/Value/Rounding.h"

namespace Vorlan::Domain::InGame::Model {

/// A rate, readable in five forms that are all fixed at construction. Master data gives parts per ten thousand.
class PartRate {
 public:
  enum class Part { HundredThousand, TenThousand, Hundred, Permille, Normalize };

  // Defined below the class, since a constant of the class's own type needs the complete type.
  static const PartRate Zero;
  static const PartRate One;
  static const PartRate NegativeOne;

  constexpr PartRate() = default;
  constexpr PartRate(Part part, float value) : PartRate(From(part, value)) {}

  static constexpr PartRate CreateHundredThousand(float v) { return {v, v / 10, v / 1000, v / 100}; }
  // 12500 parts per ten thousand give 125000, 12500, 125 and 1250, in the order of the private
  // constructor, and a factor of 1.25.
  static constexpr PartRate CreateTenThousand(float v) { return {v * 10, v, v / 100, v / 10}; }
  static constexpr PartRate CreateHundred(float v) { return {v * 1000, v * 100, v, v * 10}; }
  static constexpr PartRate CreatePermille(float v) { return {v * 100, v * 10, v / 10, v}; }
  static constexpr PartRate CreateNormalize(float v) { return {v * 100000, v * 10000, v * 100, v * 1000}; }

  [[nodiscard]] constexpr int HundredThousand() const { return hundredThousand_; }
  [[nodiscard]] constexpr int TenThousand() const { return tenThousand_; }
  [[nodiscard]] constexpr float Hundred() const { return hundred_; }
  [[nodiscard]] constexpr float Permille() const { return permille_; }
  /// The plain factor: 1 is 100 %.
  [[nodiscard]] constexpr float Normalized() const { return hundred_ / 100; }

  /// Adds the whole parts per ten thousand, so that sums of master rates are exact.
  [[nodiscard]] constexpr PartRate Sum(const PartRate& other) const {
    // Finer fractions are dropped: two rates of 0.04 permille hold 0.4 parts each, stored as 0,
    // and sum to zero.
    return CreateTenThousand(SumAsFloat(tenThousand_, other.tenThousand_));
  }
  // Multiplies the plain factors, so 120 % of 50 % is 0.6, or 6000 parts per ten thousand.
  // Fractions below one part survive in the float forms.
  [[nodiscard]] constexpr PartRate Multiply(const PartRate& other) const {
    return CreateNormalize(Normalized() * other.Normalized());
  }

  // Compares the float factor alone, so two rates with the same whole parts can still be unequal.
  constexpr bool operator==(const PartRate& other) const { return Normalized() == other.Normalized(); }

 private:
  // Both integers saturate at the range of `int`, the hundred-thousandths ten times sooner than
  // the ten-thousandths.
  constexpr PartRate(float hundredThousand, float tenThousand, float hundred, float permille)
      : hundredThousand_(NearestInt(hundredThousand)),
        tenThousand_(NearestInt(tenThousand)),
        hundred_(hundred),
        permille_(permille) {}

  static constexpr PartRate From(Part part, float value) {
    switch (part) {
      case Part::HundredThousand:
        return CreateHundredThousand(value);
      case Part::TenThousand:
        return CreateTenThousand(value);
      case Part::Hundred:
        return CreateHundred(value);
      case Part::Permille:
        return CreatePermille(value);
      case Part::Normalize:
        return CreateNormalize(value);
    }
    // Reached only by a value outside the enumeration, which gives a zero rate.
    return {};
  }

  int hundredThousand_ = 0;
  int tenThousand_ = 0;
  float hundred_ = 0;
  float permille_ = 0;
};

inline constexpr PartRate PartRate::Zero = CreateTenThousand(0);
inline constexpr PartRate PartRate::One = CreateTenThousand(10000);
inline constexpr PartRate PartRate::NegativeOne = CreateTenThousand(-10000);

}  // namespace Vorlan::Domain::InGame::Model

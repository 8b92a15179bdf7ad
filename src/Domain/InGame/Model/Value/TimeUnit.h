/*
 * Holds a duration in milliseconds and seconds, both set at construction from whichever unit is
 * given. The milliseconds are rounded to the nearest integer and the seconds keep the fraction, so
 * the two can differ slightly.
 */
#pragma once

#include "Domain/InGame/Model/Value/Rounding.h"

namespace Vorlan::Domain::InGame::Model {

/// A duration, as whole milliseconds (the form of master data) and as unrounded seconds.
class TimeUnit {
 public:
  enum class Unit { Milliseconds, Seconds };

  static const TimeUnit Zero;
  static const TimeUnit One;

  constexpr TimeUnit() = default;
  /// A unit that is neither gives zero.
  constexpr TimeUnit(Unit unit, float value)
      : TimeUnit(unit == Unit::Seconds        ? CreateSeconds(value)
                 : unit == Unit::Milliseconds ? CreateMilliseconds(value)
                                              : TimeUnit()) {}

  // 1500.4 ms are stored as 1500 ms and 1.5004 s.
  static constexpr TimeUnit CreateMilliseconds(float value) { return {NearestInt(value), value / 1000}; }
  static constexpr TimeUnit CreateSeconds(float value) { return {NearestInt(value * 1000), value}; }

  [[nodiscard]] constexpr int Milliseconds() const { return milliseconds_; }
  [[nodiscard]] constexpr float Seconds() const { return seconds_; }

  // Adds the rounded milliseconds, not the seconds: 0.0004 s twice gives zero, since each part
  // holds 0 ms.
  [[nodiscard]] constexpr TimeUnit Sum(const TimeUnit& other) const {
    return CreateMilliseconds(SumAsFloat(milliseconds_, other.milliseconds_));
  }

  // Both forms must match, so 0.0004 s is not equal to `Zero`.
  constexpr bool operator==(const TimeUnit&) const = default;

 private:
  constexpr TimeUnit(int milliseconds, float seconds) : milliseconds_(milliseconds), seconds_(seconds) {}

  int milliseconds_ = 0;
  float seconds_ = 0;
};

inline constexpr TimeUnit TimeUnit::Zero = CreateMilliseconds(0);
inline constexpr TimeUnit TimeUnit::One = CreateMilliseconds(1000);

}  // namespace Vorlan::Domain::InGame::Model

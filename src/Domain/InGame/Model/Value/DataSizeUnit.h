/*
 * Holds a size in three forms that are computed together at construction, so that reading one
 * converts nothing. Bytes are whole, while kilobytes and megabytes keep their fractions.
 */
#pragma once

#include "Domain/InGame/Model/Value/Rounding.h"

namespace Vorlan::Domain::InGame::Model {

/// A size of data, with a factor of 1000 between its units.
class DataSizeUnit {
 public:
  enum class Unit { Bytes, KiloBytes, MegaBytes };

  static const DataSizeUnit Zero;
  /// One kilobyte.
  static const DataSizeUnit One;

  constexpr DataSizeUnit() = default;
  /// A unit that is none of the three gives zero.
  constexpr DataSizeUnit(Unit unit, float value)
      : DataSizeUnit(unit == Unit::Bytes       ? CreateBytes(value)
                     : unit == Unit::KiloBytes ? CreateKiloBytes(value)
                     : unit == Unit::MegaBytes ? CreateMegaBytes(value)
                                               : DataSizeUnit()) {}

  // 1500 bytes give 1500, 1.5 and 0.0015.
  static constexpr DataSizeUnit CreateBytes(float v) { return {v, v / 1000, v / 1000 / 1000}; }
  static constexpr DataSizeUnit CreateKiloBytes(float v) { return {v * 1000, v, v / 1000}; }
  static constexpr DataSizeUnit CreateMegaBytes(float v) { return {v * 1000 * 1000, v * 1000, v}; }

  [[nodiscard]] constexpr int Bytes() const { return bytes_; }
  [[nodiscard]] constexpr float KiloBytes() const { return kiloBytes_; }
  [[nodiscard]] constexpr float MegaBytes() const { return megaBytes_; }

  [[nodiscard]] constexpr DataSizeUnit Sum(const DataSizeUnit& other) const {
    // Only whole bytes are added, so fractions are lost: two sizes of 0.4 bytes each hold 0 and
    // sum to zero.
    return CreateBytes(SumAsFloat(bytes_, other.bytes_));
  }

  // Compares all three forms, so a size of 0.4 bytes differs from `Zero` although both read 0
  // bytes.
  constexpr bool operator==(const DataSizeUnit&) const = default;

 private:
  // The byte count saturates at the range of `int`: 3000 megabytes read as 2147483647 bytes, while
  // the float forms stay right.
  constexpr DataSizeUnit(float bytes, float kiloBytes, float megaBytes)
      : bytes_(NearestInt(bytes)), kiloBytes_(kiloBytes), megaBytes_(megaBytes) {}

  int bytes_ = 0;
  float kiloBytes_ = 0;
  float megaBytes_ = 0;
};

inline constexpr DataSizeUnit DataSizeUnit::Zero = CreateBytes(0);
inline constexpr DataSizeUnit DataSizeUnit::One = CreateBytes(1000);

}  // namespace Vorlan::Domain::InGame::Model

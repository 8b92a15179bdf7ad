#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "Core/Format.h"

namespace Vorlan::App::Extensions {

[[nodiscard]] constexpr bool IsMinMaxValue(std::uint32_t value) {
  return value == 0 || value == std::numeric_limits<std::uint32_t>::max();
}

/// It wraps around on overflow.
[[nodiscard]] constexpr std::uint64_t Pow(std::uint64_t x, std::uint64_t y) {
  return y == 0 ? 1 : Pow(x * x, y / 2) * (y % 2 == 1 ? x : 1);
}

/// "1,234,567". Whatever is not a whole number from 0 up gets no separators.
[[nodiscard]] std::string ToStringComma(const FormatArgument& value);

/// One character for 1 to 10; otherwise empty.
[[nodiscard]] std::string ToRomanNo(int value);

/// `value` in units of the smallest number with `digits` digits, and one truncated decimal unless that is 0.
[[nodiscard]] std::string FormatToKMG(std::uint64_t value, int digits, std::string_view suffix);

/// At most four whole digits: "9999", "12.3K", "5000K", "123.4M".
[[nodiscard]] std::string ToKMG(std::uint64_t value);
/// A negative number is written out.
[[nodiscard]] std::string ToKMG(std::signed_integral auto value) {
  return value < 0 ? std::to_string(value) : ToKMG(static_cast<std::uint64_t>(value));
}

}  // namespace Vorlan::App::Extensions

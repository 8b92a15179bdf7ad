/*
 * Formats numbers for display, with separators, as a Roman numeral or shortened by a unit suffix.
 */
#include "App/Extensions/NumericalExtensions.h"

#include <utility>

#include "Core/Text.h"

namespace Vorlan::App::Extensions {

std::string ToStringComma(const FormatArgument& value) {
  const std::string text = ToText(value);
  const auto number = Text::ParseNumber<std::uint64_t>(text);
  return number ? FormatNumber(*number, "#,##0") : text;
}

std::string ToRomanNo(int value) { return value < 1 ? "" : std::string(Text::Substring("ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ", value - 1, 1)); }

std::string FormatToKMG(std::uint64_t value, int digits, std::string_view suffix) {
  // 12345 with 4 digits is divided by 100 to 123 tenths, giving "12.3". `digits` must be at least
  // 2, since a negative exponent would become a huge unsigned one.
  const std::uint64_t tenths = value / Pow(10, digits - 2);
  return tenths % 10 == 0 ? fmt::format("{}{}", tenths / 10, suffix) : fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

std::string ToKMG(std::uint64_t value) {
  constexpr std::pair<int, std::string_view> Units[] = {{16, "P"}, {13, "T"}, {10, "G"}, {7, "M"}, {4, "K"}};
  // Largest unit first, as the first match wins. 10000 is the least that gets a suffix.
  for (const auto& [digits, suffix] : Units) {
    if (value >= Pow(10, digits)) return FormatToKMG(value, digits, suffix);
  }
  return std::to_string(value);
}

}  // namespace Vorlan::App::Extensions

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "Core/DateTime.h"
#include "Core/Enum.h"

namespace Vorlan::inline Core {

/// One argument of a composite format: a number, text, truth value, enumerator,
/// date or span.
class FormatArgument {
 public:
  FormatArgument(std::signed_integral auto value) : value_(static_cast<std::int64_t>(value)) {}
  FormatArgument(std::unsigned_integral auto value) : value_(static_cast<std::uint64_t>(value)) {}
  FormatArgument(bool value) : value_(std::string(value ? "True" : "False")) {}
  FormatArgument(float value) : value_(value) {}
  FormatArgument(double value) : value_(value) {}
  FormatArgument(std::string value) : value_(std::move(value)) {}
  FormatArgument(std::string_view value) : value_(std::string(value)) {}
  FormatArgument(const char* value) : value_(std::string(value)) {}
  FormatArgument(DescribedEnum auto value) : value_(EnumName(value)) {}
  FormatArgument(DateTime value) : value_(value) {}
  FormatArgument(TimeSpan value) : value_(value) {}

  /// None when the format does not suit the value.
  [[nodiscard]] std::optional<std::string> Write(std::string_view format) const;

 private:
  std::variant<std::int64_t, std::uint64_t, float, double, std::string, DateTime, TimeSpan> value_;
};

/// Fills a pattern that is only known at run time, such as a text of the master
/// data; code uses fmt for its own. Placeholders are "{0}", "{0:format}" and
/// "{0,width}"; "{{" and "}}" are braces. None when a placeholder is bad.
std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Like `TryFormat`, but a bad placeholder is logged and the pattern returned
/// as it is.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}

/// Writes a number as "D2" (padded), "N0" (grouped), "F2" (fixed) or after a
/// picture such as "#,##0", "00" or "0.##". Halves round away from zero. A bad
/// format is logged and ignored.
std::string FormatNumber(const FormatArgument& number, std::string_view format);

/// What "{0}" gives. A float has at most 7 significant digits and a double 15,
/// without an exponent or trailing zeros.
std::string ToText(const FormatArgument& value);

}  // namespace Vorlan::inline Core

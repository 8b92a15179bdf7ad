/*
 * Fills the numbered placeholders of a pattern, such as "{0,8:N2}", with arguments laid out by
 * width and format. `TryFormat` walks the pattern and hands each placeholder to `Fill`, which
 * picks the argument and has it write itself; numbers then pass through `ParseStyle` and
 * `Decimal`. An empty result at any step fails the whole pattern. `FormatList` and `FormatNumber`
 * log that failure and fall back, the one on the raw pattern, the other on the plain number.
 */
#include "Core/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::inline Core {
namespace {

// Limits the width of a placeholder and, by default, the decimals of a number. The smallest double
// needs 338 decimals at 15 digits, so the default style drops none.
constexpr int MaxWidth = 999;

/// How a number is laid out.
struct NumberStyle {
  std::size_t minWhole = 1;
  std::size_t minFraction = 0;
  std::size_t maxFraction = MaxWidth;
  bool grouped = false;
  std::string_view prefix{};
  std::string_view suffix{};
};

// "#,##0.0#" asks for at least 1 whole digit, 1 to 2 decimals and grouping, so 1234.5 gives
// "1,234.5". The text around the digits becomes prefix and suffix, as views into `picture`.
std::optional<NumberStyle> ParsePicture(std::string_view picture) {
  const std::size_t first = picture.find_first_of("#0");
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t end = picture.find_last_of("#0") + 1;
  const std::string_view digits = picture.substr(first, end - first);
  if (digits.find_first_not_of("#0,.") != std::string_view::npos) return std::nullopt;
  const auto [whole, fraction] = Text::Cut(digits, ".");
  return NumberStyle{.minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
                     .minFraction = static_cast<std::size_t>(std::ranges::count(fraction, '0')),
                     .maxFraction = fraction.size(),
                     .grouped = Text::Contains(whole, ","),
                     .prefix = picture.substr(0, first),
                     .suffix = picture.substr(end)};
}

std::optional<NumberStyle> ParseStyle(std::string_view format) {
  if (format.empty()) return NumberStyle{};
  const auto precision = Text::ParseNumber<std::uint8_t>(format.substr(1));
  // Something other than a number after the first character means a picture. "00" passes here, but
  // ends as a picture too, through the default case.
  if (format.size() > 1 && !precision) return ParsePicture(format);
  const std::size_t decimals = precision.value_or(2);
  switch (Text::ToUpper(format).front()) {
    case 'D':
      return NumberStyle{.minWhole = std::max<std::size_t>(precision.value_or(1), 1)};
    case 'F':
      return NumberStyle{.minFraction = decimals, .maxFraction = decimals};
    case 'N':
      return NumberStyle{.minFraction = decimals, .maxFraction = decimals, .grouped = true};
    default:
      return ParsePicture(format);
  }
}

/// A number as decimal digits, so that rounding sees what a reader sees: 2.675
/// is a half, whatever its binary form.
class Decimal {
 public:
  explicit Decimal(std::integral auto value) : digits_(std::to_string(value)) { TakeSign(); }

  explicit Decimal(std::floating_point auto value) {
    const int significant = sizeof value == sizeof(float) ? 7 : 15;
    const std::string scientific = fmt::format("{:.{}e}", value, significant - 1);
    const auto [mantissa, exponent] = Text::Cut(scientific, "e");
    digits_ = Text::Replace(mantissa, ".", "");
    TakeSign();
    // 0.05 is 5.00000000000000e-02, so it has 14 + 2 = 16 decimals. A negative count means a large
    // number, which gets zeros at the end instead.
    const int decimals = significant - 1 - Text::ParseNumber<int>(exponent).value_or(0);
    decimals_ = static_cast<std::size_t>(std::max(decimals, 0));
    digits_.append(static_cast<std::size_t>(std::max(-decimals, 0)), '0');
  }

  std::string Write(const NumberStyle& style) && {
    digits_.insert(0, decimals_ + 1,
                   '0');  // Room for the whole part and a carry.
    RoundTo(style.maxFraction);
    std::string whole = digits_.substr(0, digits_.size() - decimals_);
    std::string fraction = digits_.substr(whole.size());
    whole.erase(0, whole.find_first_not_of('0'));
    // With zeros alone the search gives `npos`, and `npos` + 1 wraps to 0, so the whole fraction
    // goes.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Decided after rounding and before padding, so that -0.001 with two decimals is "0.00" and
    // not "-0.00".
    const bool minus = negative_ && !(whole.empty() && fraction.empty());

    if (whole.size() < style.minWhole) whole.insert(0, style.minWhole - whole.size(), '0');
    if (fraction.size() < style.minFraction) fraction.resize(style.minFraction, '0');
    // Works from the right, so that a comma shifts no position still to come: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (std::size_t end = whole.size(); style.grouped && end > 3; end -= 3) whole.insert(end - 3, ",");
    return fmt::format("{}{}{}{}{}{}", minus ? "-" : "", style.prefix, whole, fraction.empty() ? "" : ".", fraction,
                       style.suffix);
  }

 private:
  void TakeSign() {
    negative_ = digits_.starts_with('-');
    if (negative_) digits_.erase(0, 1);
  }

  void RoundTo(std::size_t decimals) {
    if (decimals_ <= decimals) return;
    const std::size_t kept = digits_.size() - (decimals_ - decimals);
    // The first dropped digit decides, and halves round away from zero, as the sign is held apart:
    // 2.675 at two decimals gives 2.68.
    bool carry = digits_[kept] >= '5';
    digits_.resize(kept);
    decimals_ = decimals;
    // Ends at the latest in the zeros that `Write` put in front: 9.99 at one decimal turns 099
    // into 100, which is 10.0.
    for (auto digit = digits_.rbegin(); carry; ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
  }

  std::string digits_;
  std::size_t decimals_ = 0;
  bool negative_ = false;
};

template <class Number>
  requires std::is_arithmetic_v<Number>
std::optional<std::string> WriteValue(Number value, std::string_view format) {
  const auto style = ParseStyle(format);
  if (!style) return std::nullopt;
  // These must come before `Decimal`, which needs digits to work on.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return Decimal(value).Write(*style);
}

std::optional<std::string> WriteValue(const std::string& text, std::string_view) { return text; }

template <class Time>
  requires requires(Time time) { time.ToString(); }
std::optional<std::string> WriteValue(Time time, std::string_view format) {
  return format.empty() ? time.ToString() : time.ToString(format);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // The format is split off first, since it may hold commas itself: "0,8:#,##0" has width 8 and
  // format "#,##0".
  const auto [head, format] = Text::Cut(placeholder, ":");
  const auto [indexText, widthText] = Text::Cut(head, ",");
  const auto index = Text::ParseNumber<std::size_t>(indexText);
  const auto width = widthText.empty() ? 0 : Text::ParseNumber<int>(widthText);
  if (!index || *index >= arguments.size() || !width || *width < -MaxWidth || *width > MaxWidth) return std::nullopt;

  auto text = arguments[*index].Write(format);
  if (!text) return std::nullopt;
  const int padding = std::abs(*width) - static_cast<int>(Text::Length(*text));
  // A positive width aligns right, a negative one left; a longer text is not cut.
  if (padding > 0) text->insert(*width > 0 ? 0 : text->size(), static_cast<std::size_t>(padding), ' ');
  return text;
}

}  // namespace

std::optional<std::string> FormatArgument::Write(std::string_view format) const {
  return std::visit([format](const auto& value) { return WriteValue(value, format); }, value_);
}

std::optional<std::string> TryFormat(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const char c = pattern.front();
    const bool brace = c == '{' || c == '}';
    // A doubled brace stands for one, so "{{0}}" is written as "{0}".
    if (!brace || (pattern.size() > 1 && pattern[1] == c)) {
      result += c;
      pattern.remove_prefix(brace ? 2 : 1);
      continue;
    }
    const std::size_t close = pattern.find('}');
    if (c == '}' || close == std::string_view::npos) return std::nullopt;
    const auto text = Fill(pattern.substr(1, close - 1), arguments);
    if (!text) return std::nullopt;
    result += *text;
    pattern.remove_prefix(close + 1);
  }
  return result;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  if (auto text = TryFormat(pattern, arguments)) return std::move(*text);
  Log::Error("Bad placeholder in \"{}\" with {} argument(s)", pattern, arguments.size());
  return std::string(pattern);
}

std::string FormatNumber(const FormatArgument& number, std::string_view format) {
  if (auto text = number.Write(format)) return std::move(*text);
  Log::Error("Bad number format \"{}\"", format);
  return ToText(number);
}

// No `WriteValue` overload refuses an empty format, so there is a result to take.
std::string ToText(const FormatArgument& value) { return *value.Write({}); }

}  // namespace Vorlan::inline Core

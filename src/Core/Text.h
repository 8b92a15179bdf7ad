#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Functions on UTF-8 text. Lengths and positions count characters; a malformed
/// sequence counts as one.
namespace Vorlan::inline Core::Text {

std::size_t Length(std::string_view text);
/// Up to `count` characters from the character `start`; empty when the text is
/// shorter than that.
std::string_view Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
/// Each character as a text of its own.
std::vector<std::string_view> Characters(std::string_view text);
bool HasControlCharacters(std::string_view text);
/// With each malformed sequence replaced by U+FFFD.
std::string Repair(std::string_view text);

/// Without white space at either end, the ideographic space included.
std::string_view Trim(std::string_view text);
/// What lies before and after the first `separator`; the whole text and nothing
/// when there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator);
/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence of `from`.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

/// These four know the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Negative, zero or positive, by code point after folding to upper case.
int CompareIgnoreCase(std::string_view a, std::string_view b);

/// Negative, zero or positive, in the order of a Japanese dictionary.
int Collate(std::string_view a, std::string_view b);

/// The whole text as a decimal number with an optional sign and surrounding
/// white space; none when it does not fit `Number`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// Decodes percent escapes, and "+" as a space. A malformed escape stays as it
/// is.
std::string UrlDecode(std::string_view text);
/// Resolves backslash escapes as a regular expression writes them: \n, \t and
/// the other control letters, \xXX, \uXXXX, and any other sign as itself. A
/// text with an escape that cannot be read (another letter or a digit, too few
/// hex digits, a lone backslash at the end) is returned as it stands.
std::string Unescape(std::string_view text);

/// Replaces every match of a Unicode regular expression; "$1" in the
/// replacement is the first group. None when the pattern is malformed or
/// backtracks without end.
std::optional<std::string> RegexReplace(std::string_view text, std::string_view pattern, std::string_view replacement);
/// The first match and then its groups; empty when nothing matches or the
/// pattern is malformed.
std::vector<std::string> RegexMatch(std::string_view text, std::string_view pattern);

}  // namespace Vorlan::inline Core::Text

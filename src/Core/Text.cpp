#include "Core/Text.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>

namespace Vorlan::inline Core::Text {
namespace {

/// In ICU's own steps, each of the order of a millisecond.
constexpr int RegexTimeLimit = 200;

struct Character {
  UChar32 code;
  std::size_t size;
};

Character FirstCharacter(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto available = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
  std::int32_t size = 0;
  UChar32 code = 0;
  U8_NEXT_OR_FFFD(bytes, size, available, code);
  return {code, static_cast<std::size_t>(size)};
}

std::size_t ByteOffset(std::string_view text, std::size_t characters) {
  std::size_t offset = 0;
  for (; characters > 0 && offset < text.size(); --characters) offset += FirstCharacter(text.substr(offset)).size;
  return offset;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::optional<unsigned> LeadingHex(std::string_view text, std::size_t digits) {
  unsigned value = 0;
  if (text.size() < digits || std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits) {
    return std::nullopt;
  }
  return value;
}

/// The control character that a letter after a backslash stands for.
std::optional<UChar32> NamedEscape(UChar32 letter) {
  switch (letter) {
    case 'a':
      return 0x07;
    case 'b':
      return 0x08;
    case 't':
      return '\t';
    case 'n':
      return '\n';
    case 'v':
      return 0x0B;
    case 'f':
      return 0x0C;
    case 'r':
      return '\r';
    case 'e':
      return 0x1B;
    default:
      return std::nullopt;
  }
}

icu::UnicodeString ToIcu(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string FromIcu(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

/// ICU rejects what is meant literally here: a backslash, and a "$" that names
/// no group.
std::string QuoteReplacement(std::string_view replacement, int groups) {
  std::string quoted;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
    if (c == '\\' || (c == '$' && (next < '0' || next > '0' + std::min(groups, 9)))) quoted += '\\';
    if (c == '$' && next == '$') ++i;
    quoted += c;
  }
  return quoted;
}

}  // namespace

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (; !text.empty(); ++length) text.remove_prefix(FirstCharacter(text).size);
  return length;
}

std::string_view Substring(std::string_view text, std::size_t start, std::size_t count) {
  text.remove_prefix(ByteOffset(text, start));
  return text.substr(0, ByteOffset(text, count));
}

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (; !text.empty(); text.remove_prefix(characters.back().size()))
    characters.push_back(text.substr(0, FirstCharacter(text).size));
  return characters;
}

bool HasControlCharacters(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

std::string Repair(std::string_view text) { return FromIcu(ToIcu(text)); }

std::string_view Trim(std::string_view text) {
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const auto [code, size] = FirstCharacter(text.substr(offset));
    if (!u_isUWhiteSpace(code)) {
      begin = std::min(begin, offset);
      end = offset + size;
    }
    offset += size;
  }
  return text.substr(begin, end - std::min(begin, end));
}

std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  while (!separator.empty() && Contains(text, separator)) {
    const auto [piece, rest] = Cut(text, separator);
    pieces.emplace_back(piece);
    text = rest;
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) { return Join(Split(text, from), to); }

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Upper, Upper); }

int CompareIgnoreCase(std::string_view a, std::string_view b) { return ToUpper(a).compare(ToUpper(b)); }

int Collate(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getJapanese(), status));
  return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (Lower(c) != Upper(c) || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1}))
      encoded += c;
    else
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const auto byte = text[i] == '%' ? LeadingHex(text.substr(i + 1), 2) : std::nullopt) {
      decoded += static_cast<char>(*byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::string Unescape(std::string_view text) {
  // Built in UTF-16, where two escapes can join into one character.
  icu::UnicodeString result;
  for (std::string_view rest = text; !rest.empty();) {
    auto [code, size] = FirstCharacter(rest);
    if (code == '\\') {
      if (rest.size() == 1) return std::string(text);
      const Character escaped = FirstCharacter(rest.substr(1));
      code = escaped.code;
      size = 1 + escaped.size;
      if (code == 'u' || code == 'x') {
        const std::size_t digits = code == 'u' ? 4 : 2;
        const auto unit = LeadingHex(rest.substr(2), digits);
        if (!unit) return std::string(text);
        code = static_cast<UChar32>(*unit);
        size += digits;
      } else if (const auto named = NamedEscape(code)) {
        code = *named;
      } else if (code < 0x80 && std::isalnum(code)) {
        return std::string(text);
      }
    }
    result.append(code);
    rest.remove_prefix(size);
  }
  return FromIcu(result);
}

std::optional<std::string> RegexReplace(std::string_view text, std::string_view pattern, std::string_view replacement) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString input = ToIcu(text);
  icu::RegexMatcher matcher(ToIcu(pattern), input, 0, status);
  if (U_FAILURE(status)) return std::nullopt;
  matcher.setTimeLimit(RegexTimeLimit, status);
  const icu::UnicodeString quoted = ToIcu(QuoteReplacement(replacement, matcher.groupCount()));
  icu::UnicodeString result;
  while (matcher.find(status)) matcher.appendReplacement(result, quoted, status);
  if (U_FAILURE(status)) return std::nullopt;
  return FromIcu(matcher.appendTail(result));
}

std::vector<std::string> RegexMatch(std::string_view text, std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString input = ToIcu(text);
  icu::RegexMatcher matcher(ToIcu(pattern), input, 0, status);
  matcher.setTimeLimit(RegexTimeLimit, status);
  if (!matcher.find(status)) return {};
  std::vector<std::string> groups;
  for (int group = 0; group <= matcher.groupCount(); ++group) groups.push_back(FromIcu(matcher.group(group, status)));
  return groups;
}

}  // namespace Vorlan::inline Core::Text

/*
 * Implements decimal rounding, vector and rectangle geometry, and the conversion between colours
 * and HTML text. Colour channels are floats from 0 to 1 in memory and bytes from 0 to 255 in text.
 */
#include "Core/Math.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <utility>

#include "Core/Text.h"

namespace Vorlan::inline Core {
namespace {

// Below this length a division would mostly magnify rounding errors, so the vector counts as
// having no direction.
constexpr float ShortestDirection = 1e-5f;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000"},   {"white", "#fff"},   {"red", "#f00"},       {"lime", "#0f0"},         {"blue", "#00f"},
    {"cyan", "#0ff"},    {"magenta", "#f0f"}, {"yellow", "#ff0"},    {"green", "#008000"},     {"orange", "#ffa500"},
    {"grey", "#808080"}, {"gray", "#808080"}, {"purple", "#800080"}, {"transparent", "#0000"},
};

// Clamps first, so a channel outside 0 to 1 still fits two hex digits.
int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

}  // namespace

// `nearbyint` follows the current rounding mode, by default halves to even: 0.125 to two decimals
// scales to 12.5, rounds to 12 and gives 0.12.
double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

// Here 0.125 to two decimals gives 0.13, whatever the rounding mode.
double RoundHalfAway(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

Vector2 Vector2::Normalized() const {
  const float length = Magnitude();
  return length > ShortestDirection ? *this / length : Vector2{};
}

// Standard rotation matrix: (1, 0) turned by 90 degrees gives (0, 1), up to rounding.
Vector2 Vector2::Rotated(float degrees) const {
  const float sine = std::sin(degrees * DegreesToRadians);
  const float cosine = std::cos(degrees * DegreesToRadians);
  return {x * cosine - y * sine, x * sine + y * cosine};
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  const Vector2 offset = target - current;
  const float distance = offset.Magnitude();
  // The test for zero matters when `maxDistance` is negative: without it the offset would be
  // divided by zero.
  return distance == 0 || distance <= maxDistance ? target : current + offset / distance * maxDistance;
}

Vector3 Vector3::Normalized() const {
  const float length = Magnitude();
  return length > ShortestDirection ? *this / length : Vector3{};
}

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
  // The outer `max` keeps the size from going negative. For x ranges 0 to 2 and 5 to 7, min is 5
  // and max is raised from 2 to 5, so the width is 0.
  return FromMinMax(min, {std::max(min.x, std::min(Max().x, other.Max().x)), std::max(min.y, std::min(Max().y, other.Max().y))});
}

Rect Rect::Union(const Rect& other) const {
  return FromMinMax({std::min(x, other.x), std::min(y, other.y)},
                    {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
  if (!text.starts_with('#')) {
    for (const auto& [name, html] : NamedColors) {
      // Recurses once at most, since every entry in the table starts with '#'.
      if (Text::EqualsIgnoreCase(name, text)) return ParseHtml(html);
    }
    return std::nullopt;
  }
  text.remove_prefix(1);
  // Up to four characters means one digit per channel, otherwise two; the next check rejects
  // lengths such as 5 or 7.
  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  // Alpha stays opaque when the text has only three channels.
  std::array channels{0, 0, 0, 255};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* begin = text.data() + i * digits;
    unsigned value = 0;
    // Parsing must consume every digit of the channel, so "1g" fails.
    if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits) return std::nullopt;
    // Doubles a single digit: f is 15, and 15 * 17 = 255.
    channels[i] = static_cast<int>(digits == 1 ? value * 0x11 : value);
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHtml() const {
  const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
  // Opacity is judged after rounding, so an alpha of 0.999 also omits the last two digits.
  return ToByte(a) == 255 ? opaque : fmt::format("{}{:02X}", opaque, ToByte(a));
}

}  // namespace Vorlan::inline Core

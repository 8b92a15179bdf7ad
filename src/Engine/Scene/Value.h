#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Core/Enum.h"
#include "Core/Math.h"

namespace Vorlan::Engine {

/// Distances from the four sides of a rectangle.
struct Insets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  [[nodiscard]] float Horizontal() const { return left + right; }
  [[nodiscard]] float Vertical() const { return top + bottom; }
  bool operator==(const Insets&) const = default;
};

// How attribute texts become values. A new type of field needs only an overload, beside the type; it fails with a plain
// message, to which the template loader adds the file and line.

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
/// "\n" is a line break.
void ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vector2& value);
/// "x y z" or "x y".
void ParseValue(std::string_view text, Vector3& value);
/// "#rrggbb", "#rrggbbaa" or a colour of the theme, optionally with an opacity: "night/0.8".
void ParseValue(std::string_view text, Color& value);
/// "all", "vertical horizontal" or "top right bottom left".
void ParseValue(std::string_view text, Insets& value);

/// The non-empty, trimmed pieces between any of the separators.
std::vector<std::string_view> SplitList(std::string_view text, std::string_view separators = " \t\r\n,");

/// The place of `text` among `names`, ignoring case and hyphens. Fails with the list of choices.
std::size_t ChooseName(std::string_view text, const std::vector<std::string_view>& names);

int ChooseEnumerator(std::string_view text, const EnumTable& table);

/// An enumerator of a `VORLAN_ENUM` by its name: "top-left" is `TopLeft`.
template <DescribedEnum E>
void ParseValue(std::string_view text, E& value) {
  value = static_cast<E>(ChooseEnumerator(text, EnumTable::Of<E>()));
}

/// An empty text is no value.
template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
  value.reset();
  if (!text.empty()) ParseValue(text, value.emplace());
}

/// Items between commas; between spaces too where an item has none of its own.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  constexpr bool oneWord = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, Color>;
  values.clear();
  for (const std::string_view piece : oneWord ? SplitList(text) : SplitList(text, ",")) {
    T item{};
    ParseValue(piece, item);
    values.push_back(std::move(item));
  }
}

template <class T>
[[nodiscard]] T Parsed(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

}  // namespace Vorlan::Engine

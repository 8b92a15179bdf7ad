/*
 * Turns attribute texts into typed values by overloads that build on one another. Vectors and
 * insets are first read as a list of floats, which comes back here through SplitList and the float
 * overload, and only then is the count checked. Booleans and enumerators both go through
 * ChooseName. Nothing is remembered between calls, but a named colour is whatever Theme gives for
 * it.
 */
#include "Engine/Scene/Value.h"

#include <algorithm>

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Template/Theme.h"

namespace Vorlan::Engine {
namespace {

template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind) {
  const auto value = Text::ParseNumber<Number>(text);
  if (!value) Fail("\"{}\" is no {}", text, kind);
  return *value;
}

std::string Simplified(std::string_view name) { return Text::ToLower(Text::Replace(name, "-", "")); }

Color ParseHexColor(std::string_view text) {
  const auto color = Color::ParseHtml(text);
  if (!color) Fail("\"{}\" is no colour: write #rrggbb or #rrggbbaa", text);
  return *color;
}

}  // namespace

// The pieces are views into `text`, so they last no longer than its characters do.
std::vector<std::string_view> SplitList(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t begin = 0; begin < text.size();) {
    // Without a further separator the search gives npos; cut down to the size, it keeps `end + 1`
    // from wrapping to 0 and starting over.
    const std::size_t end = std::min(text.find_first_of(separators, begin), text.size());
    if (const auto piece = Text::Trim(text.substr(begin, end - begin)); !piece.empty()) pieces.push_back(piece);
    begin = end + 1;
  }
  return pieces;
}

// Both sides are simplified alike; if two names become the same, the first wins.
std::size_t ChooseName(std::string_view text, const std::vector<std::string_view>& names) {
  const std::string wanted = Simplified(text);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (Simplified(names[i]) == wanted) return i;
  }
  Fail("\"{}\" is none of {}", text, fmt::join(names, ", "));
}

int ChooseEnumerator(std::string_view text, const EnumTable& table) {
  // Names keep the order of the entries, so the index found fits both.
  std::vector<std::string_view> names;
  for (const EnumTable::Entry& entry : table.Entries()) names.push_back(entry.name);
  return table.Entries()[ChooseName(text, names)].value;
}

// The order matters: index 1 has to be "true".
void ParseValue(std::string_view text, bool& value) { value = ChooseName(text, {"false", "true"}) == 1; }

void ParseValue(std::string_view text, int& value) { value = ParseNumber<int>(text, "whole number"); }

void ParseValue(std::string_view text, std::int64_t& value) { value = ParseNumber<std::int64_t>(text, "whole number"); }

void ParseValue(std::string_view text, float& value) { value = ParseNumber<float>(text, "number"); }

void ParseValue(std::string_view text, std::string& value) { value = Text::Replace(text, "\\n", "\n"); }

void ParseValue(std::string_view text, Vector2& value) {
  const auto numbers = Parsed<std::vector<float>>(text);
  if (numbers.empty() || numbers.size() > 2) Fail("\"{}\" is not one or two numbers", text);
  // With one number, front and back are the same element: "3" gives 3 and 3.
  value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vector3& value) {
  const auto numbers = Parsed<std::vector<float>>(text);
  if (numbers.size() < 2 || numbers.size() > 3) Fail("\"{}\" is not two or three numbers", text);
  value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ParseValue(std::string_view text, Color& value) {
  const std::size_t slash = text.find('/');
  const std::string_view name = text.substr(0, slash);
  value = name.starts_with('#') ? ParseHexColor(name) : Theme::GetColor(name);
  // Multiplied, not replaced, so a colour's own opacity still counts: 0.5 with "/0.5" ends at
  // 0.25.
  if (slash != std::string_view::npos) value.a *= Parsed<float>(text.substr(slash + 1));
}

void ParseValue(std::string_view text, Insets& value) {
  const auto numbers = Parsed<std::vector<float>>(text);
  const std::size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) Fail("\"{}\" is not one, two or four numbers", text);
  // The remainder repeats a short list: "4 8" takes indices 0, 1, 0, 1, so top and bottom are 4,
  // right and left 8.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

}  // namespace Vorlan::Engine

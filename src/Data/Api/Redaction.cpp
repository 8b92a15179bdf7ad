#include "Data/Api/Redaction.h"

#include <algorithm>
#include <array>

#include "Core/Text.h"

namespace Vorlan::Data::Api::Redaction {
namespace {

constexpr std::array<std::string_view, 7> SecretKeys = {"Password",      "SerialCode", "Uuid",        "UidHash",
                                                        "ResponseToken", "Token",      "RefreshToken"};
constexpr std::string_view Mask = "***";
constexpr std::size_t MaxCharacters = 2000;

bool IsSecret(std::string_view key) { return std::ranges::find(SecretKeys, key) != SecretKeys.end(); }

/// The position of the quote that closes the string opened at `open`, or the end of the text.
std::size_t ClosingQuote(std::string_view json, std::size_t open) {
  std::size_t position = open + 1;
  while (position < json.size() && json[position] != '"') position += json[position] == '\\' ? 2 : 1;
  return std::min(position, json.size());
}

}  // namespace

std::string_view Field(std::string_view key, std::string_view value) { return IsSecret(key) ? Mask : value; }

std::string Body(std::string_view json) {
  json = Text::Substring(json, 0, MaxCharacters);
  std::string masked;
  std::string_view previous;
  for (std::size_t open = json.find('"'); open != std::string_view::npos; open = json.find('"')) {
    const std::size_t close = ClosingQuote(json, open);
    const std::string_view between = json.substr(0, open);
    const std::string_view content = json.substr(open + 1, close - open - 1);
    const bool isValue = Text::Trim(between) == ":";
    masked.append(between).append("\"").append(isValue ? Field(previous, content) : content).append("\"");
    previous = content;
    json.remove_prefix(std::min(close + 1, json.size()));
  }
  return masked.append(json);
}

}  // namespace Vorlan::Data::Api::Redaction

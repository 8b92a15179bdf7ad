/*
 * Turns snake-case names into upper camel case, and English nouns into plurals by their endings.
 */
#include "App/Extensions/StringExtensions.h"

#include <utility>

#include "Core/Text.h"

namespace Vorlan::App::Extensions {

std::string SnakeToUpperCamel(std::string_view text) {
  std::string joined;
  for (const std::string& part : Text::Split(text, "_")) {
    if (!part.empty()) joined += Text::ToUpper(part.substr(0, 1)) + part.substr(1);
  }
  return joined;
}

std::string ConvertToMultiple(std::string_view word) {
  constexpr std::pair<std::string_view, std::string_view> Endings[] = {
      {"(s|sh|ch|o|x)$", "$1es"}, {"fe?$", "ves"}, {"([^aiueo])y$", "$1ies"}};
  // A word fits at most one ending: "knife" becomes "knives" and "city" "cities", while "day" fits
  // none and falls through to a plain "s".
  for (const auto& [pattern, plural] : Endings) {
    if (!Text::RegexMatch(word, pattern).empty()) return Text::RegexReplace(word, pattern, plural).value();
  }
  return std::string(word) + "s";
}

}  // namespace Vorlan::App::Extensions

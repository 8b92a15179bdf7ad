#pragma once

#include <string>
#include <string_view>

namespace Vorlan::App::Extensions {

/// "unit_level_item" becomes "UnitLevelItem".
[[nodiscard]] std::string SnakeToUpperCamel(std::string_view text);

/// The plural of a regular English noun.
[[nodiscard]] std::string ConvertToMultiple(std::string_view word);

}  // namespace Vorlan::App::Extensions

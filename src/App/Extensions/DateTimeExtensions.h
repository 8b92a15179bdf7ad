#pragma once

#include <string>
#include <string_view>

#include "Core/DateTime.h"
#include "Core/Math.h"

namespace Vorlan::App::Extensions {

/// For what is about to expire, and for text that stands out.
inline constexpr Color HighlightColor = Color::FromBytes(255, 198, 0);

[[nodiscard]] inline DateTime ToDateTime(std::string_view text, DateTime fallback = {}) {
  return DateTime::TryParse(text).value_or(fallback);
}

/// "あと2日5時間", "あと5時間", "あと1分" at the least, or "期限切れ".
[[nodiscard]] std::string GetRestTimeText(DateTime end, DateTime now);
/// The same without the hours after the days.
[[nodiscard]] std::string GetRestTimeTextSimple(DateTime end, DateTime now);
/// The highlight colour within a day of the end, on either side.
[[nodiscard]] inline Color GetRestTimeColor(DateTime end, DateTime now, Color usual) {
  return (end - now).Days() == 0 ? HighlightColor : usual;
}
[[nodiscard]] inline std::string GetEndDateFormatedText(DateTime date) { return date.ToString("yyyy年MM月dd日HH時mm分"); }

}  // namespace Vorlan::App::Extensions

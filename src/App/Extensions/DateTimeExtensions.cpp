/*
 * Words the time left in its largest unit that is not zero; the longer form adds hours while at
 * least a day remains.
 */
#include "App/Extensions/DateTimeExtensions.h"

#include "Core/Log.h"

namespace Vorlan::App::Extensions {

std::string GetRestTimeText(DateTime end, DateTime now) {
  const TimeSpan rest = end - now;
  return rest.Days() > 0 ? fmt::format("あと{}日{}時間", rest.Days(), rest.Hours()) : GetRestTimeTextSimple(end, now);
}

std::string GetRestTimeTextSimple(DateTime end, DateTime now) {
  const TimeSpan rest = end - now;
  if (end < now) return "期限切れ";
  if (rest.Days() > 0) return fmt::format("あと{}日", rest.Days());
  if (rest.Hours() > 0) return fmt::format("あと{}時間", rest.Hours());
  // With 40 seconds left `Minutes()` is 0 and is raised to 1, as when `end` equals `now`.
  return fmt::format("あと{}分", std::max(rest.Minutes(), 1));
}

}  // namespace Vorlan::App::Extensions

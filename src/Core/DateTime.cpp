/*
 * Turns calendar dates, date texts and Unix seconds into one count of seconds, and writes that
 * count back out by pattern. Each conversion into it ends in `AddSeconds`, which clamps, so that
 * the count stays within the calendar. Parsing takes date, time and zone in that order from one
 * shrinking view and checks their ranges through `Compose`, as the constructor does. A parsed text
 * is converted to local time only if it names a zone.
 */
#include "Core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "Core/Text.h"

namespace Vorlan::inline Core {
namespace {

constexpr std::int64_t UnixEpoch = 62'135'596'800;
constexpr std::int64_t LastSecond = 315'537'897'599;
constexpr std::string_view JapaneseWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};

std::chrono::sys_days DayOf(DateTime time) {
  // Flooring, unlike a cast, also holds before 1970: -1 second falls on day -1, 1969-12-31, and
  // not on day 0.
  return std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(time.UnixSeconds())));
}

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const auto date = std::chrono::year(year) / month / day;
  // The ranges above let 31 April and 29 February 2023 through; the calendar refuses them here.
  if (!date.ok()) return std::nullopt;
  const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  return DateTime::FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime ToLocal(DateTime utc) {
  const std::time_t time = utc.UnixSeconds();
  std::tm local{};
  // `tm_gmtoff` is the offset at that very moment, daylight saving included. If the conversion
  // fails, the time stays in UTC.
  return localtime_r(&time, &local) ? utc.AddSeconds(local.tm_gmtoff) : utc;
}

/// Consumes a date text from the left.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : text_(Text::Trim(text)) {}

  // A missing time means midnight. A zone is looked for only after a time, and text left over at
  // the end refuses the whole.
  std::optional<DateTime> Read() {
    const auto date = ReadDate();
    if (!date || text_.empty()) return date;
    const auto time = ReadTime();
    if (!time) return std::nullopt;
    if (text_.empty()) return *date + *time;
    const auto zone = ReadZone();
    if (!zone || !text_.empty()) return std::nullopt;
    // Taking off the offset gives UTC first: 09:00 at +09:00 is 00:00 UTC, which then moves to the
    // device's zone.
    return ToLocal(*date + *time - *zone);
  }

 private:
  std::optional<DateTime> ReadDate() {
    // Must be counted before `Number` consumes the digits. Four of them mean year first;
    // "12/25/2024" starts with two and is read as month, day, year.
    const bool yearFirst = Digits() == 4;
    const int first = Number(4);
    if (!Skip({"-", "/", ".", "年"})) return std::nullopt;
    const int second = Number(2);
    if (!Skip({"-", "/", ".", "月"}) || (!yearFirst && Digits() != 4)) return std::nullopt;
    const int third = Number(yearFirst ? 2 : 4);
    // Refuses a part that is too long: in "2024-01-123" the day takes 12 and the 3 is left.
    if (Digits() > 0) return std::nullopt;
    Skip({"日"});
    return yearFirst ? Compose(first, second, third, 0, 0, 0) : Compose(third, first, second, 0, 0, 0);
  }

  std::optional<TimeSpan> ReadTime() {
    Skip({"T"});
    text_ = Text::Trim(text_);
    const int hour = Number(2);
    // Minutes are required, seconds are not: the -1 makes `Compose` refuse "9", while "9:05"
    // passes as 9:05:00.
    const int minute = Skip({":"}) ? Number(2) : -1;
    const int second = Skip({":"}) ? Number(2) : 0;
    if (Skip({"."})) text_.remove_prefix(Digits());
    // Borrows the range checks; the date is a dummy that `TimeOfDay` takes off again.
    const auto time = Compose(1, 1, 1, hour, minute, second);
    return time ? std::optional(time->TimeOfDay()) : std::nullopt;
  }

  std::optional<TimeSpan> ReadZone() {
    text_ = Text::Trim(text_);
    if (Skip({"Z", "GMT"})) return TimeSpan();
    // The sign must be read before `Skip` removes it, and it covers the minutes too: "-0530" gives
    // -(5 * 60 + 30) = -330.
    const int sign = text_.starts_with('-') ? -1 : 1;
    const int hours = Skip({"+", "-"}) ? Number(2) : -1;
    const int minutes = Skip({":"}) || Digits() > 0 ? Number(2) : 0;
    if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return std::nullopt;
    return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
  }

  [[nodiscard]] std::size_t Digits() const { return std::min(text_.find_first_not_of("0123456789"), text_.size()); }

  /// -1 when no digit follows.
  int Number(std::size_t maxDigits) {
    const std::string_view digits = text_.substr(0, std::min(Digits(), maxDigits));
    text_.remove_prefix(digits.size());
    return Text::ParseNumber<int>(digits).value_or(-1);
  }

  bool Skip(std::initializer_list<std::string_view> choices) {
    const auto choice = std::ranges::find_if(choices, [this](std::string_view prefix) { return text_.starts_with(prefix); });
    if (choice == choices.end()) return false;
    text_.remove_prefix(choice->size());
    return true;
  }

  std::string_view text_;
};

std::string Padded(int value, std::size_t width) { return fmt::format("{:0{}}", std::abs(value), width); }

/// Gives each run of one character to `field`, which writes it.
std::string Expand(std::string_view pattern, const auto& field) {
  std::string result;
  while (!pattern.empty()) {
    // A quoted character is copied without asking `field`. A lone backslash at the end quotes
    // nothing and goes to `field` like other characters.
    const bool quoted = pattern.size() > 1 && pattern.front() == '\\';
    const std::size_t run = quoted ? 2 : std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    result += quoted ? std::string(1, pattern[1]) : field(pattern.front(), run);
    pattern.remove_prefix(run);
  }
  return result;
}

}  // namespace

// These are components, not totals: 25 hours written as "hh:mm:ss" give "01:00:00", and the day
// shows only through d.
std::string TimeSpan::ToString(std::string_view pattern) const {
  return Expand(pattern, [this](char letter, std::size_t count) {
    switch (letter) {
      case 'd':
        return Padded(Days(), count);
      case 'h':
        return Padded(Hours(), count);
      case 'm':
        return Padded(Minutes(), count);
      case 's':
        return Padded(Seconds(), count);
      default:
        return std::string(count, letter);
    }
  });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto composed = Compose(year, month, day, hour, minute, second);
  if (!composed)
    throw std::invalid_argument(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  *this = *composed;
}

DateTime DateTime::Max() { return Min().AddSeconds(LastSecond); }
// Two additions, so that each is clamped; adding the epoch to a huge `seconds` directly could
// overflow.
DateTime DateTime::FromUnixSeconds(std::int64_t seconds) { return Min().AddSeconds(UnixEpoch).AddSeconds(seconds); }
std::optional<DateTime> DateTime::TryParse(std::string_view text) { return DateReader(text).Read(); }

DateTime DateTime::Parse(std::string_view text) {
  if (const auto parsed = TryParse(text)) return *parsed;
  throw std::invalid_argument(fmt::format("Not a date: \"{}\"", text));
}

int DateTime::Year() const { return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{std::chrono::year_month_day(DayOf(*this)).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{std::chrono::year_month_day(DayOf(*this)).day()}); }
// `c_encoding` counts from Sunday as 0, and so must the enumeration and `JapaneseWeekdays`.
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(std::chrono::weekday(DayOf(*this)).c_encoding()); }
std::int64_t DateTime::UnixSeconds() const { return seconds_ - UnixEpoch; }

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  DateTime result;
  // Limits the step before adding it, so that the sum cannot overflow and `seconds_` stays from 0
  // to `LastSecond`: at 10, a step of -25 becomes -10. `TimeOfDay` relies on this, since its
  // remainder must not be negative.
  result.seconds_ = seconds_ + std::clamp(seconds, -seconds_, LastSecond - seconds_);
  return result;
}

std::string DateTime::ToString(std::string_view pattern) const {
  return Expand(pattern, [this](char letter, std::size_t count) {
    switch (letter) {
      case 'y':
        return Padded(count <= 2 ? Year() % 100 : Year(), count);
      case 'M':
        return Padded(Month(), count);
      case 'd':
        return count <= 2 ? Padded(Day(), count) : std::string(JapaneseWeekdays[static_cast<int>(Weekday())]);
      case 'H':
        return Padded(Hour(), count);
      case 'm':
        return Padded(Minute(), count);
      case 's':
        return Padded(Second(), count);
      default:
        return std::string(count, letter);
    }
  });
}

DateTime SystemClock::Now() const { return ToLocal(UtcNow()); }
DateTime SystemClock::UtcNow() const { return DateTime::FromUnixSeconds(std::time(nullptr)); }

}  // namespace Vorlan::inline Core

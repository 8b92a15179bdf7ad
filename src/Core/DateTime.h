#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorlan::inline Core {

/// A length of time in whole seconds; it may be negative.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return TimeSpan(seconds); }
  static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return TimeSpan(minutes * 60); }
  static constexpr TimeSpan FromHours(std::int64_t hours) { return FromMinutes(hours * 60); }
  static constexpr TimeSpan FromDays(std::int64_t days) { return FromHours(days * 24); }

  /// The components, each with the sign of the whole.
  [[nodiscard]] constexpr int Days() const { return static_cast<int>(seconds_ / 86400); }
  [[nodiscard]] constexpr int Hours() const { return static_cast<int>(seconds_ / 3600 % 24); }
  [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(seconds_ / 60 % 60); }
  [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(seconds_ % 60); }

  [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(seconds_) / 86400; }
  [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(seconds_) / 3600; }
  [[nodiscard]] constexpr double TotalMinutes() const { return static_cast<double>(seconds_) / 60; }
  [[nodiscard]] constexpr std::int64_t TotalSeconds() const { return seconds_; }

  /// Writes the components d, h, m and s without a sign, padded to the letter's
  /// count. A backslash quotes a character.
  [[nodiscard]] std::string ToString(std::string_view pattern = "hh:mm:ss") const;

  auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-seconds_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(seconds_ + other.seconds_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(seconds_ - other.seconds_); }

 private:
  constexpr explicit TimeSpan(std::int64_t seconds) : seconds_(seconds) {}

  std::int64_t seconds_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time without a zone, in whole seconds, from the year 1 to 9999.
/// Arithmetic stops at those ends. The default value is the earliest.
class DateTime {
 public:
  /// How the server writes dates.
  static constexpr std::string_view WirePattern = "yyyy-MM-dd HH:mm:ss";

  constexpr DateTime() = default;
  /// Throws `std::invalid_argument` when the calendar has no such moment.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime Min() { return {}; }
  static DateTime Max();
  /// The moment so many seconds after 1970-01-01 00:00:00; no zone is applied.
  static DateTime FromUnixSeconds(std::int64_t seconds);

  /// Reads a date (year first with "-", "/", "." or 年月日, or month/day/year),
  /// an optional time and an optional zone, which converts the result to the
  /// device's. None for anything else, such as "" and "0000-00-00 00:00:00".
  static std::optional<DateTime> TryParse(std::string_view text);
  /// Like `TryParse`, but throws `std::invalid_argument`.
  static DateTime Parse(std::string_view text);

  [[nodiscard]] int Year() const;
  [[nodiscard]] int Month() const;
  [[nodiscard]] int Day() const;
  [[nodiscard]] int Hour() const { return TimeOfDay().Hours(); }
  [[nodiscard]] int Minute() const { return TimeOfDay().Minutes(); }
  [[nodiscard]] int Second() const { return TimeOfDay().Seconds(); }
  [[nodiscard]] DayOfWeek Weekday() const;
  /// Midnight at the start of the day.
  [[nodiscard]] DateTime Date() const { return *this - TimeOfDay(); }
  [[nodiscard]] TimeSpan TimeOfDay() const { return TimeSpan::FromSeconds(seconds_ % 86400); }
  [[nodiscard]] std::int64_t UnixSeconds() const;

  [[nodiscard]] DateTime AddSeconds(std::int64_t seconds) const;
  [[nodiscard]] DateTime AddMinutes(int minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  [[nodiscard]] DateTime AddHours(int hours) const { return *this + TimeSpan::FromHours(hours); }
  [[nodiscard]] DateTime AddDays(int days) const { return *this + TimeSpan::FromDays(days); }

  /// Writes y, M, d, H, m and s padded to the letter's count, and "ddd" as the
  /// Japanese weekday. A backslash quotes a character.
  [[nodiscard]] std::string ToString(std::string_view pattern = WirePattern) const;

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const { return AddSeconds(span.TotalSeconds()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromSeconds(seconds_ - other.seconds_); }

 private:
  std::int64_t seconds_ = 0;  // Since 0001-01-01 00:00:00.
};

/// The device's wall clock. It is injected, so that tests choose the date.
class IClock {
 public:
  virtual ~IClock() = default;
  /// In the device's zone.
  [[nodiscard]] virtual DateTime Now() const = 0;
  [[nodiscard]] virtual DateTime UtcNow() const = 0;
};

/// The operating system's clock.
class SystemClock final : public IClock {
 public:
  [[nodiscard]] DateTime Now() const override;
  [[nodiscard]] DateTime UtcNow() const override;
};

}  // namespace Vorlan::inline Core

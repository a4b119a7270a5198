#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace zavudu {

/// A duration in ticks of 100 nanoseconds. Any coarser std::chrono duration converts to it.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// Rounded to the millisecond; saturates at about 10,000 years.
TimeSpan TimeSpanFromSeconds(double seconds);

/// A duration as whole days and what is left over; all are zero or less for a negative one.
struct DurationParts {
  explicit DurationParts(TimeSpan duration);

  int32_t days;
  int32_t hours;
  int32_t minutes;
  int32_t seconds;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class DateTimeKind { Unspecified, Utc, Local };

/// What a calendar and a clock read, in UTC or in the device's zone. Comparing and subtracting look
/// only at the readings, not at the kinds. The default is 0001-01-01 00:00.
class DateTime {
 public:
  constexpr DateTime() = default;
  /// Ticks count from 0001-01-01 00:00.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  /// Throws std::out_of_range when there is no such day or time in the years 1 to 9999.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  /// 1970-01-01 00:00 UTC.
  static constexpr DateTime UnixEpoch() {
    return DateTime(621'355'968'000'000'000, DateTimeKind::Utc);
  }

  // By the engine's clock and time zone; safe on any thread.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime Today() { return Now().Date(); }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const { return static_cast<int>(Calendar().year()); }
  int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
  int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
  int Hour() const { return DurationParts(TimeOfDay()).hours; }
  int Minute() const { return DurationParts(TimeOfDay()).minutes; }
  int Second() const { return DurationParts(TimeOfDay()).seconds; }
  DayOfWeek Weekday() const;

  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const;

  // Both use the zone's present offset. An unspecified kind counts as the one converted from.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  /// "2025-03-03 10:00:00"
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.count(), kind_); }
  DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.count(), kind_); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
  auto operator<=>(DateTime other) const { return ticks_ <=> other.ticks_; }

 private:
  std::chrono::sys_days DayNumber() const;
  std::chrono::year_month_day Calendar() const { return DayNumber(); }

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace zavudu

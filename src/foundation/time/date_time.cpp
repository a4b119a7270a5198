/*
 * Builds, splits, converts and prints dates and times counted in ticks, with the Unix epoch as the
 * bridge to std::chrono. The constructor checks calendar fields and turns them into ticks;
 * DayNumber goes the other way and serves Weekday and TimeOfDay. A kind marks a value as UTC or
 * local, and the two conversions shift it by the engine's UTC offset.
 */
#include "foundation/time/date_time.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/loop/time.h"
#include "engine/math/scalar.h"

namespace zavudu {

namespace chrono = std::chrono;

TimeSpan TimeSpanFromSeconds(double seconds) {
  // Ten thousand years of 366 days, in seconds. Clamping first keeps the milliseconds near 3.2e14,
  // well inside int64_t.
  constexpr double limit = 10'000.0 * 366 * 86400;
  return chrono::milliseconds(
      engine::TruncateToInt64(std::round(engine::Clamp(seconds, -limit, limit) * 1000)));
}

// Division truncates toward zero, so a negative duration has no positive part: -90 minutes gives
// hours -1 and minutes -30.
DurationParts::DurationParts(TimeSpan duration)
    : days(static_cast<int32_t>(duration / chrono::days(1))),
      hours(static_cast<int32_t>(duration / chrono::hours(1) % 24)),
      minutes(static_cast<int32_t>(duration / chrono::minutes(1) % 60)),
      seconds(static_cast<int32_t>(duration / chrono::seconds(1) % 60)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The plain integers are tested because chrono's month and day store only small values and might
  // make a wrong one look valid. date.ok() adds the length of the month and rejects 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw std::out_of_range(fmt::format("There is no date and time {}-{}-{} {}:{}:{}", year, month,
                                        day, hour, minute, second));
  }
  const chrono::seconds time(hour * 3600 + minute * 60 + second);
  ticks_ = (UnixEpoch() + chrono::sys_days(date).time_since_epoch() + time).Ticks();
}

DateTime DateTime::UtcNow() {
  return UnixEpoch() + chrono::milliseconds(engine::time::UtcMilliseconds());
}

DayOfWeek DateTime::Weekday() const {
  return static_cast<DayOfWeek>(chrono::weekday(DayNumber()).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
  return *this - UnixEpoch() - DayNumber().time_since_epoch();
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // Whatever is not UTC is taken as local time. With an offset of 3600, 10:00 becomes 09:00,
  // whichever date is converted.
  return DateTime(ticks_, DateTimeKind::Utc) - chrono::seconds(engine::time::UtcOffsetSeconds());
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_, DateTimeKind::Local) + chrono::seconds(engine::time::UtcOffsetSeconds());
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                     Minute(), Second());
}

chrono::sys_days DateTime::DayNumber() const {
  // Floor, unlike truncation, puts the last second of 1969 in day -1, which keeps TimeOfDay from
  // going negative.
  return chrono::sys_days(chrono::floor<chrono::days>(*this - UnixEpoch()));
}

}  // namespace zavudu

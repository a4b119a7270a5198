/*
 * Converts between timestamps and DateTime and does the arithmetic of countdowns and daily resets.
 * Calendar work goes through UnixTimeStampToDateTime, is done on UTC DateTime values and comes
 * back through DateTimeToUnixTimestamp. Differences of timestamps are taken in 64 bits before they
 * are narrowed or turned into a TimeSpan. No function here keeps state between calls.
 */
#include "foundation/time/time_utils.h"

#include "core/errors/exc.h"
#include "engine/math/scalar.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"

namespace zavudu::TimeUtils {
namespace {

namespace chrono = std::chrono;

/// The timestamps of 0001-01-01 00:00:00 and 9999-12-31 23:59:59.
constexpr int64_t kFirstTimestamp = -62'135'596'800;
constexpr int64_t kLastTimestamp = 253'402'300'799;

int32_t Saturate(int64_t seconds) { return engine::TruncateToInt(static_cast<double>(seconds)); }

}  // namespace

int32_t GetCurrentTime() { return DateTimeToUnixTimestamp(DateTime::UtcNow()); }

DateTime UnixTimeStampToDateTime(int64_t timestamp, bool useLocalTime) {
  // This has to come before the addition: a TimeSpan counts 10,000,000 ticks a second, so a very
  // large timestamp would overflow 64 bits when converted.
  if (timestamp < kFirstTimestamp || timestamp > kLastTimestamp) {
    throw std::out_of_range("The timestamp " + std::to_string(timestamp) + " is no date");
  }
  const DateTime utc = StartDateTime + chrono::seconds(timestamp);
  return useLocalTime ? utc.ToLocalTime() : utc;
}

int32_t DateTimeToUnixTimestamp(DateTime dateTime) {
  // The upper bound is the first second after the calendar and is excluded, so fractions of the
  // last second still pass.
  if (dateTime < DateTime() || dateTime >= StartDateTime + chrono::seconds(kLastTimestamp + 1)) {
    Exc::Report(ExcMap::RUNTIME_WARNING,
                "Cannot convert DateTime " + dateTime.ToString() + " to Utc.");
    return 0;
  }
  // Dividing two durations gives a whole count cut towards zero, so 1.9 seconds after the epoch
  // gives 1.
  return Saturate((dateTime.ToUniversalTime() - StartDateTime) / chrono::seconds(1));
}

TimeSpan GetTimeLeftTimeSpan(int32_t currentTimeStamp, int32_t endTimeStamp) {
  // Widened first, as two 32-bit timestamps can lie further apart than 32 bits can hold.
  return chrono::seconds(int64_t{endTimeStamp} - currentTimeStamp);
}

bool IsCurrentDay(int32_t currentTimestamp, int32_t timestamp) {
  return UnixTimeStampToDateTime(currentTimestamp).Date() ==
         UnixTimeStampToDateTime(timestamp).Date();
}

int32_t GetSecondsLeft(int32_t currentTimeStamp, int32_t endTimeStamp) {
  return std::max(Saturate(int64_t{endTimeStamp} - currentTimeStamp), 0);
}

int32_t GetMinutesLeft(int32_t currentTimeStamp, int32_t endTimeStamp) {
  return GetSecondsLeft(currentTimeStamp, endTimeStamp) / SECONDS_IN_ONE_MINUTE;
}

int32_t SecondsToDays(float seconds) { return DurationParts(TimeSpanFromSeconds(seconds)).days; }

int32_t SecondsToMinutes(float seconds) {
  // 3,700 seconds is 1 hour, 1 minute and 40 seconds, so this gives 1.
  return DurationParts(TimeSpanFromSeconds(seconds)).minutes;
}

int32_t GetDailyResetTime(int32_t currentTimestamp) {
  return GetDailyEndMoment(currentTimestamp, 0, false, 0);
}

int32_t GetDailyResetTimeLeft(int32_t currentTimestamp) {
  return GetSecondsLeft(currentTimestamp, GetDailyResetTime(currentTimestamp));
}

int32_t GetDailyEndMoment(int32_t currentTimestamp, int32_t restartTime, bool gotTimeZoneOffset,
                          int32_t timeZoneOffset) {
  const DateTime now = UnixTimeStampToDateTime(currentTimestamp);
  DateTime end = now.Date() + chrono::hours(restartTime);
  // The shifted time can fall on another day, so only its time of day is kept and put back on
  // today. A restart at 22 with an offset of 180 minutes gives 01:00 today, not 01:00 tomorrow.
  if (gotTimeZoneOffset) end = now.Date() + (end + chrono::minutes(timeZoneOffset)).TimeOfDay();
  // At the very moment of the reset the next day's one is returned, so a countdown starts again at
  // a full day.
  return DateTimeToUnixTimestamp(now >= end ? end + chrono::days(1) : end);
}

DayOfWeek GetDayOfWeek(int32_t dayId) {
  // The remainder turns 7 into 0, which is Sunday in the enum; 1 to 6 already match.
  if (dayId >= 1 && dayId <= 7) return static_cast<DayOfWeek>(dayId % 7);
  Exc::Report(ExcMap::RUNTIME_WARNING,
              "Trying to convert incorrect day id to DayOfWeek: " + std::to_string(dayId));
  return DayOfWeek::Monday;
}

int32_t ParseTime(std::string_view source) {
  const std::vector<std::string> parts = Split(source, ':');
  if (parts.size() > 3) throw FormatError("unable to parse time format " + std::string(source));
  int64_t seconds = 0;
  // Each further part moves the earlier ones up by a factor of 60: "1:30:15" runs through 1 and 90
  // to 5,415. A part that is no integer still holds its place, so "1:x:5" gives 3,605.
  for (const std::string& part : parts) seconds = seconds * 60 + TryParseInt(part).value_or(0);
  return Saturate(seconds);
}

}  // namespace zavudu::TimeUtils

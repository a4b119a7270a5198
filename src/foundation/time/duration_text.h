#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

/// The texts of timers. The examples use the default unit letters. Main thread only.
namespace zavudu::TimeUtils {

/// Replaces the unit letters "d", "h", "m" and "s", for a language.
void SetLetters(std::string d, std::string h, std::string m, std::string s);

/// The highest units that are not zero: "1h 2m", "2d 5m"; empty for zero or less. A `format` such
/// as "D:H:M" names the units that may appear; an empty one allows all.
std::string ToShortPositiveDuration(TimeSpan duration, int32_t maxValueSetsAmount = 2,
                                    std::string_view format = {});
std::string ToTimerCounter(int32_t seconds, int32_t maxValueSetsAmount = 2,
                           std::string_view format = {});

/// Two units at most. Without seconds, anything below a minute reads "1m".
std::string GetTimeLeft(int32_t seconds, bool withSeconds);
std::string GetTimeLeft(int32_t currentTimeStamp, int32_t endTimeStamp, bool withSeconds);

/// One unit, never seconds: "2d", "5h", "7m"; empty below a minute.
std::string ToHighestDuration(TimeSpan duration);
inline std::string ToTimeWithoutSecondsDuration(TimeSpan duration) {
  return ToHighestDuration(duration);
}
std::string GetTimeLeftHighest(int32_t currentTimeStamp, int32_t endTimeStamp);
std::string GetTimePassed(DateTime timeStampInPast, DateTime currentDateTime);

/// "02d 05h 03m 09s", and at least "00m 00s".
std::string ToLongPositiveDuration(TimeSpan duration);
/// "01:05:09", and at least "00:00".
std::string ToFourDigitsDuration(TimeSpan duration);
std::string ToFourDigitsCounter(int32_t seconds);

/// "07:05"
std::string DateTimeToHoursMinutes(DateTime dateTime);

/// The analytics bucket of a number of minutes, from "0-5" to "120+".
std::string GetMinutesInterval(int32_t minutes);

}  // namespace zavudu::TimeUtils

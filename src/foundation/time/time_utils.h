#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

/// Timestamps are whole seconds since 1970-01-01 00:00 UTC. The texts are in duration_text.h.
namespace zavudu::TimeUtils {

inline constexpr int32_t SECONDS_IN_ONE_MINUTE = 60;
inline constexpr int32_t SECONDS_IN_ONE_HOUR = 3600;
inline constexpr int32_t SECONDS_IN_ONE_DAY = 86400;
inline constexpr int32_t SECONDS_IN_ONE_WEEK = 7 * SECONDS_IN_ONE_DAY;
inline constexpr int32_t SECONDS_IN_ONE_MONTH = 30 * SECONDS_IN_ONE_DAY;
inline constexpr int32_t SECONDS_IN_ONE_YEAR = 365 * SECONDS_IN_ONE_DAY;
inline constexpr int32_t SECONDS_IN_TEN_YEARS = 10 * SECONDS_IN_ONE_YEAR;
inline constexpr int32_t MINUTES_IN_ONE_DAY = 1440;
inline constexpr int32_t MAX_TIME_ZONE_OFFSET_MINUTES = 840;

inline constexpr DateTime StartDateTime = DateTime::UnixEpoch();

/// By the device's clock, without the game's time offset.
int32_t GetCurrentTime();

/// Throws std::out_of_range outside the years 1 to 9999.
DateTime UnixTimeStampToDateTime(int64_t timestamp, bool useLocalTime = false);

/// Anything but a UTC date-time is taken as local. Saturates at the ends of 32 bits. One that is
/// outside the calendar is reported and gives 0.
int32_t DateTimeToUnixTimestamp(DateTime dateTime);

TimeSpan GetTimeLeftTimeSpan(int32_t currentTimeStamp, int32_t endTimeStamp);
/// On the same UTC day.
bool IsCurrentDay(int32_t currentTimestamp, int32_t timestamp);

// Never negative.
int32_t GetSecondsLeft(int32_t currentTimeStamp, int32_t endTimeStamp);
int32_t GetMinutesLeft(int32_t currentTimeStamp, int32_t endTimeStamp);

int32_t SecondsToDays(float seconds);
/// The minutes past the hour, not the total.
int32_t SecondsToMinutes(float seconds);

/// The next UTC midnight.
int32_t GetDailyResetTime(int32_t currentTimestamp);
int32_t GetDailyResetTimeLeft(int32_t currentTimestamp);

/// The next time that the UTC clock reads `restartTime` hours, moved by `timeZoneOffset` minutes
/// when there is an offset.
int32_t GetDailyEndMoment(int32_t currentTimestamp, int32_t restartTime, bool gotTimeZoneOffset,
                          int32_t timeZoneOffset);

/// 1 is Monday and 7 Sunday; any other id is reported and gives Monday.
DayOfWeek GetDayOfWeek(int32_t dayId);

/// Seconds from "s", "m:s" or "h:m:s"; a part that is no integer counts as 0. Throws FormatError
/// for more parts.
int32_t ParseTime(std::string_view source);

}  // namespace zavudu::TimeUtils

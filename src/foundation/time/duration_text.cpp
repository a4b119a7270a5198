/*
 * Formats durations, counters and clock times as short texts. Time spans are split by UnitValues
 * into days, hours, minutes and seconds, and two builders turn these into text:
 * ToShortPositiveDuration lists the leading units that are not zero, TwoDigitGroups prints padded
 * groups. The other duration functions convert their seconds, timestamps or date-times to a
 * TimeSpan and pass it to one of the two. The unit letters are shared state, so SetLetters changes
 * the texts built after it.
 */
#include "foundation/time/duration_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "foundation/text/strings.h"
#include "foundation/time/time_utils.h"

namespace zavudu::TimeUtils {
namespace {

namespace chrono = std::chrono;

// Units are indexed days, hours, minutes, seconds.
constexpr std::string_view kFormatLetters = "DHMS";
// From this index on, TwoDigitGroups prints a unit even when it is zero.
constexpr size_t kMinutes = 2;

std::array<std::string, 4> letters = {"d", "h", "m", "s"};

// Negative durations are raised to zero first, so no builder meets a minus sign.
std::array<int32_t, 4> UnitValues(TimeSpan duration) {
  const DurationParts parts(std::max(duration, TimeSpan::zero()));
  return {parts.days, parts.hours, parts.minutes, parts.seconds};
}

/// Every unit from the highest that is not zero, minutes and seconds always.
std::string TwoDigitGroups(TimeSpan duration, bool withLetters) {
  const auto values = UnitValues(duration);
  std::vector<std::string> groups;
  for (size_t unit = 0; unit < values.size(); ++unit) {
    // Only leading zeros are dropped: 3,909 seconds skips the days and gives "01:05:09", while
    // exactly one day keeps its zero hours and gives "01:00:00:00".
    if (groups.empty() && values[unit] == 0 && unit < kMinutes) continue;
    groups.push_back(fmt::format("{:02}{}", values[unit], withLetters ? letters[unit] : ""));
  }
  return Join(groups, withLetters ? " " : ":");
}

std::string TimeLeftText(TimeSpan duration, bool withSeconds) {
  if (withSeconds) return ToShortPositiveDuration(duration, 2);
  // The format leaves out seconds, so 45 seconds would give an empty text if it were not raised to
  // a minute.
  return ToShortPositiveDuration(std::max<TimeSpan>(duration, chrono::minutes(1)), 2, "D:H:M");
}

}  // namespace

void SetLetters(std::string d, std::string h, std::string m, std::string s) {
  letters = {std::move(d), std::move(h), std::move(m), std::move(s)};
}

std::string ToShortPositiveDuration(TimeSpan duration, int32_t maxValueSetsAmount,
                                    std::string_view format) {
  const auto values = UnitValues(duration);
  std::vector<std::string> sets;
  // Zero units do not use up the limit: with a limit of 2, two days and five minutes still show
  // both.
  for (size_t unit = 0; unit < values.size() && std::ssize(sets) < maxValueSetsAmount; ++unit) {
    // Only the presence of a letter counts, so the order and the separators in `format` have no
    // effect.
    const bool allowed = format.empty() || format.find(kFormatLetters[unit]) != format.npos;
    if (allowed && values[unit] != 0) sets.push_back(std::to_string(values[unit]) + letters[unit]);
  }
  return Join(sets, " ");
}

std::string ToTimerCounter(int32_t seconds, int32_t maxValueSetsAmount, std::string_view format) {
  return ToShortPositiveDuration(chrono::seconds(seconds), maxValueSetsAmount, format);
}

std::string GetTimeLeft(int32_t seconds, bool withSeconds) {
  return TimeLeftText(chrono::seconds(seconds), withSeconds);
}

std::string GetTimeLeft(int32_t currentTimeStamp, int32_t endTimeStamp, bool withSeconds) {
  return TimeLeftText(GetTimeLeftTimeSpan(currentTimeStamp, endTimeStamp), withSeconds);
}

std::string ToHighestDuration(TimeSpan duration) {
  return ToShortPositiveDuration(duration, 1, "D:H:M");
}

std::string GetTimeLeftHighest(int32_t currentTimeStamp, int32_t endTimeStamp) {
  return ToHighestDuration(GetTimeLeftTimeSpan(currentTimeStamp, endTimeStamp));
}

std::string GetTimePassed(DateTime timeStampInPast, DateTime currentDateTime) {
  // A past moment later than the current one gives a negative span and so an empty text.
  return ToHighestDuration(currentDateTime - timeStampInPast);
}

std::string ToLongPositiveDuration(TimeSpan duration) { return TwoDigitGroups(duration, true); }

std::string ToFourDigitsDuration(TimeSpan duration) { return TwoDigitGroups(duration, false); }

std::string ToFourDigitsCounter(int32_t seconds) {
  return ToFourDigitsDuration(chrono::seconds(seconds));
}

std::string DateTimeToHoursMinutes(DateTime dateTime) {
  return fmt::format("{:02}:{:02}", dateTime.Hour(), dateTime.Minute());
}

std::string GetMinutesInterval(int32_t minutes) {
  int32_t start = 0;
  for (const int32_t end : {5, 10, 20, 30, 60, 120}) {
    // Upper bounds are inclusive: 5 gives "0-5" and 6 gives "5-10". Negative numbers also land in
    // "0-5".
    if (minutes <= end) return fmt::format("{}-{}", start, end);
    start = end;
  }
  return "120+";
}

}  // namespace zavudu::TimeUtils

/*
 * Checks the time helpers: conversion between timestamps and local dates, daily reset moments,
 * countdown texts and the parsing of clock texts. The first test shifts the engine's clock zone;
 * the others pass their times in as plain numbers or durations.
 */
#include "foundation/time/duration_text.h"
#include "foundation/time/time_utils.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using namespace TimeUtils;
using namespace std::chrono_literals;
using TimeTest = testing::CoreTest;

TEST_F(TimeTest, ConvertsThroughTheEnginesZone) {
  clock_.SetUtcOffsetSeconds(-11 * 3600);
  EXPECT_EQ(DateTime::Now().ToString(), "2025-03-02 23:00:00");
  EXPECT_EQ(DateTime::Now().Weekday(), DayOfWeek::Sunday);
  // Local time is 23:00, so today's midnight lies 23 hours back. The timestamp conversion below is
  // not shifted by the zone.
  EXPECT_EQ(DateTimeToUnixTimestamp(DateTime::Today()), GetCurrentTime() - 23 * 3600);
  EXPECT_EQ(UnixTimeStampToDateTime(-1).ToString(), "1969-12-31 23:59:59");
  EXPECT_EQ(DateTime(1, 1, 1), DateTime());
  EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
}

TEST_F(TimeTest, FindsDailyMoments) {
  EXPECT_EQ(GetDailyResetTime(43200), 86400);
  // At the very moment of the reset a full day is left, not zero.
  EXPECT_EQ(GetDailyResetTimeLeft(86400), 86400);
  EXPECT_FALSE(IsCurrentDay(86399, 86400));
  EXPECT_EQ(GetDailyEndMoment(10 * 3600, 12, false, 0), 12 * 3600);
  // An end hour that has just been reached counts as past, so the next one is 12 + 24 = 36 hours.
  EXPECT_EQ(GetDailyEndMoment(12 * 3600, 12, false, 0), 36 * 3600);
  // The offset of -180 minutes moves hour 1 to -2, which is past, so the next day's 22:00 is
  // returned.
  EXPECT_EQ(GetDailyEndMoment(10 * 3600, 1, true, -180), 22 * 3600);
  // INT32_MIN minus INT32_MAX would wrap to 1 in 32 bits; the answer has to be 0.
  EXPECT_EQ(GetSecondsLeft(INT32_MAX, INT32_MIN), 0);
}

TEST_F(TimeTest, WritesTimers) {
  // Timers show at most two units and skip empty ones: two days and 300 seconds give "2d 5m".
  // Without seconds the smallest text is "1m", even for a negative time.
  const std::pair<std::string, const char*> cases[] = {
      {GetTimeLeft(3725, true), "1h 2m"},
      {GetTimeLeft(45, true), "45s"},
      {GetTimeLeft(-5, false), "1m"},
      {GetTimeLeft(0, true), ""},
      {GetTimeLeft(100, 100 + 2 * 86400 + 300, false), "2d 5m"},
      {ToHighestDuration(47h), "1d"},
      {ToHighestDuration(59s), ""},
      {ToLongPositiveDuration(3723s), "01h 02m 03s"},
      {ToLongPositiveDuration(-2min), "00m 00s"},
      {ToFourDigitsCounter(86461), "01:00:01:01"},
      {GetMinutesInterval(6), "5-10"},
      {GetMinutesInterval(121), "120+"}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(TimeTest, ParsesClockTexts) {
  EXPECT_EQ(ParseTime("1:00:05"), 3605);
  // An unreadable part counts as zero, while a fourth part is an error.
  EXPECT_EQ(ParseTime("x:30"), 30);
  EXPECT_EQ(ParseTime(""), 0);
  EXPECT_THROW(ParseTime("1:2:3:4"), std::invalid_argument);
}

}  // namespace
}  // namespace zavudu

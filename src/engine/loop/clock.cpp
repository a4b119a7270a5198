/*
 * Reads the operating system's clocks: a steady one for measuring durations, the calendar for
 * timestamps, and the time zone for the local offset.
 */
#include "engine/loop/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::MonotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcMilliseconds() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int SystemClock::UtcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The result goes into a local struct, so concurrent callers share no buffer.
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine

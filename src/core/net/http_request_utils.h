#pragma once

#include <array>
#include <cstdint>
#include <span>

/// The delays, in seconds, before retries 1 to 5 of a download or a command.
namespace zavudu::HttpRequestUtils {

inline constexpr std::array<int32_t, 5> RETRY_DELAY_TIMINGS_FAST = {1, 1, 1, 1, 1};
inline constexpr std::array<int32_t, 5> RETRY_DELAY_TIMINGS = {3, 3, 3, 3, 3};
inline constexpr std::array<int32_t, 5> RETRY_DELAY_TIMINGS_LONG = {3, 5, 7, 9, 12};

/// `retryCount` starts at 1; outside the table the delay is one second.
constexpr int32_t GetRetryDelay(int32_t retryCount, std::span<const int32_t> timings) {
  return retryCount >= 1 && retryCount <= std::ssize(timings) ? timings[retryCount - 1] : 1;
}

}  // namespace zavudu::HttpRequestUtils

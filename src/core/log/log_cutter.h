#pragma once

#include <cstddef>
#include <string>

namespace zavudu::LogCutter {

inline constexpr size_t MaxBytesToSend = 409600;
inline constexpr size_t TakeFirstBytes = 51200;
inline constexpr size_t TakeLastBytes = MaxBytesToSend - TakeFirstBytes;

/// A longer log becomes its head, ending in "\n\n...\n\n", and its tail: `MaxBytesToSend` in all.
std::string Cut(std::string log);

}  // namespace zavudu::LogCutter

/*
 * Adds, subtracts and multiplies 32-bit integers without wrapping: one operand is widened first,
 * so the exact result fits 64 bits before Saturate clamps it; 2147483647 + 1 stays 2147483647.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zavudu {

/// The nearest value that fits 32 bits.
constexpr int32_t Saturate(int64_t value) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) { return Saturate(int64_t{a} + b); }
constexpr int32_t SaturatingSubtract(int32_t a, int32_t b) { return Saturate(int64_t{a} - b); }
constexpr int32_t SaturatingMultiply(int32_t a, int32_t b) { return Saturate(int64_t{a} * b); }

}  // namespace zavudu

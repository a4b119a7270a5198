/*
 * Tests, widens, hashes and prints a range using min and max as they stand, so the single-value
 * tests find nothing in a range whose min exceeds its max.
 */
#include "foundation/numbers/int_range.h"

#include <fmt/format.h>

#include <algorithm>

namespace zavudu {

bool IntRange::Contains(int32_t value, bool inclusiveMax) const {
  return min <= value && (inclusiveMax ? value <= max : value < max);
}

bool IntRange::ContainsExclusive(int32_t value, bool onlyMin, bool onlyMax) const {
  if (onlyMin) return min < value && value <= max;
  if (onlyMax) return min <= value && value < max;
  return min < value && value < max;
}

bool IntRange::Contains(int32_t now, IntRange margins) const {
  // The differences are taken in 64 bits because they can exceed 32. For the range 10 to 20 with
  // margins 3 and 4, 13 to 16 pass.
  if (margins.min != 0 && int64_t{now} - min < margins.min) return false;
  return margins.max == 0 || int64_t{max} - now >= margins.max;
}

void IntRange::Encapsulate(int32_t newMin, int32_t newMax) {
  // A default range already holds 0, so adding 5 to 9 to it gives 0 to 9.
  min = std::min(min, newMin);
  max = std::max(max, newMax);
}

void IntRange::Encapsulate(std::optional<IntRange> range) {
  if (range) Encapsulate(range->min, range->max);
}

int32_t IntRange::GetHashCode() const {
  // The unsigned shift and sum wrap instead of overflowing; 1 to 4 gives 4 * 65536 + 1 = 262145.
  return static_cast<int32_t>(min % 65536 + (static_cast<uint32_t>(max) << 16));
}

std::string IntRange::ToString() const { return fmt::format("{} - {}", min, max); }

std::string IntRange::ToOptimalString() const {
  if (IsZero()) return {};
  return MinMaxEqual() ? fmt::format("x{}", min) : fmt::format("x{}-{}", min, max);
}

}  // namespace zavudu

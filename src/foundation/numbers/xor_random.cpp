/*
 * Steps a 32-bit xor-shift state and derives the other draws from Next(), each with at most one
 * step; Reset sets the state and the step count together.
 */
#include "foundation/numbers/xor_random.h"

#include <fmt/format.h>

#include <cstdlib>
#include <limits>

namespace zavudu {
namespace {

using Limits = std::numeric_limits<int32_t>;

}  // namespace

int32_t XorRandom::Next() {
  if (locked) return seed_;
  int32_t x = seed_;
  x ^= x << 13;
  // x is signed, so a negative value shifts in ones; an unsigned shift would change the sequence.
  x ^= x >> 17;
  x ^= x << 5;
  // The most negative value has no absolute value, and zero would end the sequence.
  seed_ = x == Limits::min() ? Limits::max() : std::abs(x);
  ++steps_;
  return seed_;
}

// Draws near 2^31 round up to it as floats, so exactly 1 can come out.
ReliableFloat XorRandom::Scale() { return static_cast<float>(Next()) * 0x1p-31f; }

ReliableFloat XorRandom::FloatRange(ReliableFloat min, ReliableFloat max) {
  if (min == max) return max;
  const ReliableFloat fraction = ReliableFloat(Next()) / Limits::max();
  return min + fraction * (max - min);
}

int32_t XorRandom::Range(int32_t min, int32_t max) {
  const auto span = static_cast<int32_t>(int64_t{max} - min);
  if (span == 0) return max;
  return static_cast<int32_t>(int64_t{min} + Range(span));
}

int32_t XorRandom::Range(int32_t max) { return max == 0 ? Next() : Next() % max; }

int32_t XorRandom::Range(IntRange range) {
  // {1, 6} becomes Range(1, 7): a span of 6, so 1 + Next() % 6.
  return Range(range.min, static_cast<int32_t>(int64_t{range.max} + 1));
}

void XorRandom::Reset(int32_t seed) {
  seed_ = seed;
  steps_ = 0;
}

std::string XorRandom::ToString() const {
  if (steps_ == 0) return fmt::format("[XorRandom seed:{}]", seed_);
  return fmt::format("[XorRandom initial:{}, seed:{}, steps:{}]", initialSeed, seed_, steps_);
}

}  // namespace zavudu

/*
 * Scalar helpers for interpolation, wrapping, angles and rounding. Conversions to integers share
 * one saturating cast, and the angle functions build on `Repeat`.
 */
#include "engine/math/scalar.h"

#include <cmath>

#include "engine/math/vector.h"

namespace engine {
namespace {

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // Casting an out-of-range double is undefined, so limits are returned first. The largest int64_t
  // rounds up to 2^63 as a double, hence `>=`.
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot and lets callers compare for arrival.
  if (std::abs(target - current) <= maxDelta) return target;
  return target > current ? current + maxDelta : current - maxDelta;
}

float Repeat(float value, float length) {
  // Flooring wraps negatives upwards: -30 with length 360 gives 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on `length` itself, and a zero length gives NaN; both become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // Takes the shorter way round: 10 to 350 wraps to 340 and becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
  // The tolerance is relative, so a nonzero number never matches 0, however small.
  return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  Vec3 along(velocity, 0, 0);
  const Vec3 next =
      SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), along, smoothTime, deltaTime, maxSpeed);
  velocity = along.x;
  return next.x;
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }
int32_t TruncateToInt(double value) { return Saturate<int32_t>(value); }
int64_t TruncateToInt64(double value) { return Saturate<int64_t>(value); }
int32_t RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }
int32_t FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int32_t CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

}  // namespace engine

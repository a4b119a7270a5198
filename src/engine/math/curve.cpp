/*
 * Evaluates keyframed curves by finding the two keys around a time and blending their values and
 * tangents with a cubic Hermite formula. The search relies on the constructor having sorted the
 * keys.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stability keeps keys of equal time in the given order, so the last of them decides the value
  // from that time on.
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Polyline(std::vector<Key> keys) {
  Curve curve(std::move(keys));
  for (size_t i = 1; i < curve.keys_.size(); ++i) {
    Key& from = curve.keys_[i - 1];
    Key& to = curve.keys_[i];
    const float span = to.time - from.time;
    from.outTangent = to.inTangent = span > 0 ? (to.value - from.value) / span : 0;
  }
  return curve;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Polyline({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Finds the first key strictly later than `time`, so `span` below cannot be zero.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

}  // namespace engine

/*
 * Samples keyed values by binary search, blending the two keys around a time: rotations by
 * `Slerp`, other values along a straight line.
 */
#include "engine/models/animation_clip.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace engine {

template <class T>
T Keys<T>::Sample(float time) const {
  const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
  if (next == 0) return values.front();
  if (next == times.size()) return values.back();

  // The divisor is above zero, since times[next - 1] <= time < times[next]. Of two keys at one
  // time, the later one wins from that moment on.
  const float t = (time - times[next - 1]) / (times[next] - times[next - 1]);
  if constexpr (std::is_same_v<T, Quat>) {
    return Slerp(values[next - 1], values[next], t);
  } else {
    return LerpUnclamped(values[next - 1], values[next], t);
  }
}

// The template's body lives here, so each type that others sample needs its own line.
template struct Keys<Vec3>;
template struct Keys<Quat>;

}  // namespace engine

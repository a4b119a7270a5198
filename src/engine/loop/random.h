#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// A small seeded generator that gives the same sequence on every platform.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  uint32_t Bits();
  /// In [0, 1).
  float Value();
  /// Between `min` and `max`.
  float Range(float min, float max);
  /// In [min, maxExclusive); `min` when that is empty.
  int Range(int min, int maxExclusive);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  uint64_t state_;
};

/// The running engine's stream, seeded from its options. What runs only when drawing must use a
/// stream of its own, or a run would depend on whether it is drawn.
RandomStream& Random();

}  // namespace engine

#pragma once

#include <algorithm>

#include "engine/math/shapes.h"

namespace engine {

/// True when the stretch of `ray` up to `maxDistance` stays farther than `radius` from `center`.
inline bool PassesBy(const Ray& ray, float maxDistance, Vec3 center, float radius) {
  const Vec3 toCenter = center - ray.origin;
  const float along = std::clamp(glm::dot(toCenter, ray.direction), 0.0f, maxDistance);
  const Vec3 miss = toCenter - ray.direction * along;
  return glm::dot(miss, miss) > radius * radius;
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <array>

#include "engine/math/shapes.h"

namespace engine {

/// The part of the world that a projection keeps.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = rows[3] + rows[axis];
      planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// May also be true for a box just outside a corner.
  bool Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 extents = box.Extents();
    return std::ranges::none_of(planes_, [&](const Vec4& plane) {
      return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) < 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace engine

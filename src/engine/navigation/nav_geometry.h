#pragma once

#include <array>
#include <vector>

#include "engine/math/shapes.h"

namespace engine {

class SceneObject;

/// What a navigation mesh is baked from, in the world.
struct NavGeometry {
  struct Triangle {
    std::array<Vec3, 3> corners;
    bool isObstacle = false;
  };
  /// An upright solid, inside which there is no floor.
  struct Block {
    std::array<Vec3, 4> footprint;
    float bottom = 0;
    float top = 0;
  };

  /// The fixed colliders on `root` and below. Spheres and capsules count as their boxes.
  static NavGeometry Collect(SceneObject& root);

  std::vector<Triangle> triangles;
  std::vector<Block> blocks;
};

}  // namespace engine

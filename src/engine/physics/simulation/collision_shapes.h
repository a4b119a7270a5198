#pragma once

#include <memory>

#include "engine/physics/collider.h"

class btCollisionShape;

namespace engine {

/// Bullet's shape for a solid; it keeps alive whatever it is made from. All the shapes of one mesh
/// share its search tree.
std::shared_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry);
/// The same, with a mesh as its convex hull.
std::shared_ptr<btCollisionShape> MakeConvexShape(const ColliderGeometry& geometry);

}  // namespace engine

/*
 * Gathers the colliders under a root into world-space triangles for the navigation mesh baker,
 * each marked as obstacle or not. Mesh colliders give their own triangles; others are turned into
 * boxes, and an upright box also gives a block that marks its inside.
 */
#include "engine/navigation/nav_geometry.h"

#include "engine/models/mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Clockwise from outside. Bits 0, 1 and 2 of a corner's number are its x, y and z.
constexpr int kBoxFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1},
                                 {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
// Allows a lean of about 2.6 degrees.
constexpr float kUprightCosine = 0.999f;

void AddMesh(NavGeometry& geometry, const Mesh& mesh, const Mat4& world, bool isObstacle) {
  // A mirroring matrix reverses the winding, so two corners are swapped to keep the normals on the
  // same side of the faces.
  const bool mirrored = glm::determinant(world) < 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t offset) {
      return TransformPoint(world, mesh.positions[mesh.indices[i + offset]]);
    };
    geometry.triangles.push_back(
        {{corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2)}, isObstacle});
  }
}

void AddBox(NavGeometry& geometry, const SceneObject& object, const ColliderGeometry& solid,
            bool isObstacle) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    const Vec3 local = solid.offset + solid.turn * (side * solid.extents);
    corners[i] = object.Position() + object.Rotation() * local;
  }
  for (const auto& [a, b, c, d] : kBoxFaces) {
    geometry.triangles.push_back({{corners[a], corners[b], corners[c]}, isObstacle});
    geometry.triangles.push_back({{corners[a], corners[c], corners[d]}, isObstacle});
  }
  // Corners 0 and 2 differ only in the box's own y. A box lying on its side or upside down
  // therefore gives no block, only triangles.
  if (Normalized(corners[2] - corners[0]).y > kUprightCosine) {
    geometry.blocks.push_back(
        {{corners[0], corners[1], corners[5], corners[4]}, corners[0].y, corners[2].y});
  }
}

}  // namespace

NavGeometry NavGeometry::Collect(SceneObject& root) {
  NavGeometry geometry;
  for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
    const SceneObject& object = collider->Object();
    const auto* modifier = object.GetComponentInParent<NavMeshModifier>();
    const NavMeshUse use = modifier ? modifier->Use() : NavMeshUse::Walkable;
    if (use == NavMeshUse::Ignore || !collider->Enabled() || collider->IsTrigger()) continue;
    // A collider with a rigidbody can move, so it is baked only when a modifier covers it.
    if (!modifier && collider->AttachedRigidbody()) continue;
    // The scale goes in here, as AddBox applies only position and rotation.
    const ColliderGeometry solid = collider->Geometry(object.WorldScale());
    if (solid.mesh) {
      AddMesh(geometry, *solid.mesh, object.WorldMatrix(), use == NavMeshUse::Obstacle);
    } else {
      AddBox(geometry, object, solid, use == NavMeshUse::Obstacle);
    }
  }
  return geometry;
}

}  // namespace engine

/*
 * Turns collider geometry into Bullet shapes. Spheres, capsules and boxes are built afresh for
 * each call, while a mesh's triangle tree is built at the mesh's own scale and shared through
 * MeshTrees, with each shape adding only its scale.
 */
#include "engine/physics/simulation/collision_shapes.h"

#include <btBulletCollisionCommon.h>

#include "engine/loop/engine.h"
#include "engine/models/mesh.h"
#include "engine/physics/simulation/bullet_math.h"

namespace engine {
namespace {

constexpr float kMinExtent = 1e-3f;
constexpr float kHullMargin = 0.005f;

/// The search tree of one mesh.
struct MeshTree {
  explicit MeshTree(Asset<Mesh> source)
      : mesh(std::move(source)),
        triangles(static_cast<int>(mesh->indices.size() / 3),
                  reinterpret_cast<int*>(const_cast<uint32_t*>(mesh->indices.data())),
                  3 * sizeof(uint32_t), static_cast<int>(mesh->positions.size()),
                  const_cast<float*>(&mesh->positions[0].x), sizeof(Vec3)),
        shape(&triangles, true) {}

  // This order matters: triangles reads the mesh's buffers in place and shape points to triangles,
  // so each is built after, and destroyed before, what it uses.
  Asset<Mesh> mesh;
  btTriangleIndexVertexArray triangles;
  btBvhTriangleMeshShape shape;
};

class MeshTrees final : public Module {
 public:
  std::shared_ptr<MeshTree> Of(const Asset<Mesh>& mesh) {
    std::erase_if(trees_, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<MeshTree> tree = trees_[mesh.get()].lock();
    if (!tree) trees_[mesh.get()] = tree = std::make_shared<MeshTree>(mesh);
    return tree;
  }

 private:
  // Held weakly, so a tree goes with the last shape that uses it.
  std::unordered_map<const Mesh*, std::weak_ptr<MeshTree>> trees_;
};

/// Keeps the sign, since a mesh may be mirrored.
Vec3 NotFlat(Vec3 extents) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(extents[axis]) < kMinExtent) extents[axis] = kMinExtent;
  }
  return extents;
}

class ScaledMeshShape final : public btScaledBvhTriangleMeshShape {
 public:
  ScaledMeshShape(std::shared_ptr<MeshTree> tree, Vec3 scale)
      : btScaledBvhTriangleMeshShape(&tree->shape, ToBullet(scale)), tree_(std::move(tree)) {}

 private:
  // Bullet keeps only a plain pointer to the shared shape, so this is what holds the tree.
  std::shared_ptr<MeshTree> tree_;
};

}  // namespace

std::shared_ptr<btCollisionShape> MakeShape(const ColliderGeometry& geometry) {
  const Vec3 extents = NotFlat(geometry.extents);
  switch (geometry.kind) {
    case ColliderGeometry::Kind::Sphere: return std::make_shared<btSphereShape>(extents.x);
    case ColliderGeometry::Kind::Capsule:
      // Bullet's height runs between the centres of the caps: radius 0.5 and half-height 1 give 1,
      // for a full length of 2.
      return std::make_shared<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
    case ColliderGeometry::Kind::Mesh:
      return std::make_shared<ScaledMeshShape>(Get<MeshTrees>().Of(geometry.mesh), extents);
    case ColliderGeometry::Kind::Box: break;
  }
  return std::make_shared<btBoxShape>(ToBullet(extents));
}

std::shared_ptr<btCollisionShape> MakeConvexShape(const ColliderGeometry& geometry) {
  if (!geometry.mesh) return MakeShape(geometry);
  auto hull = std::make_shared<btConvexHullShape>();
  for (const Vec3& position : geometry.mesh->positions) {
    hull->addPoint(ToBullet(position * geometry.extents), false);
  }
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  // Needed because the points were added without updating the bounds, and last because the margin
  // counts in them.
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace engine

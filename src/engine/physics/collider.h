#pragma once

#include <memory>

#include "engine/assets/asset_source.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderProxy;
class FigureBound;
struct Mesh;
class Rigidbody;

/// A collider's solid at its size in the world, about its own centre and axes.
struct ColliderGeometry {
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Kind kind = Kind::Box;
  /// Half the size along each axis; for a mesh, its scale.
  Vec3 extents;
  /// From the object's origin to the centre, and from the object's axes to the solid's.
  Vec3 offset;
  Quat turn;
  Asset<Mesh> mesh;
};

/// A solid that follows its object, which may be a bone. Moving the object costs nothing until a
/// query or a physics step asks where the collider is.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void Fields(FieldList& fields) override { fields.Add("isTrigger", isTrigger_); }
  void OnFieldsChanged() override;

  /// A trigger stops nothing; it tells the `ITriggerListener`s on its object what enters it.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);

  /// The nearest rigid body on this object or above it; null when there is none.
  Rigidbody* AttachedRigidbody() const;
  Bounds WorldBounds() const;
  /// The solid under an object of the given world scale.
  virtual ColliderGeometry Geometry(Vec3 scale) const = 0;

  /// For the physics code.
  ColliderProxy& Proxy() const;
  /// The figure that holds it while it runs; null when there is none.
  FigureBound* Figure() const { return figure_; }
  /// Rises each time a collider starts running, so that it orders colliders as their list does.
  uint64_t RunningOrder() const { return runningOrder_; }
  /// Leaves its figure, and joins the nearest one when it runs.
  void FindFigure();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAncestryChanged() override;
  void NotifyBody() const;

  bool isTrigger_ = false;
  /// Running and held by no figure.
  bool loose_ = false;
  FigureBound* figure_ = nullptr;
  uint64_t runningOrder_ = 0;
  mutable std::unique_ptr<ColliderProxy> proxy_;
};

/// Implemented by a component that sits beside a trigger.
class ITriggerListener {
 public:
  /// Called in a fixed step when `other` begins to overlap. One of the two has a rigid body.
  virtual void OnTriggerEnter(Collider& other) = 0;

 protected:
  ~ITriggerListener() = default;
};

class BoxCollider final : public Collider {
 public:
  void Fields(FieldList& fields) override;
  void SetShape(Vec3 center, Vec3 size);
  ColliderGeometry Geometry(Vec3 scale) const override;

 private:
  Vec3 center_;
  Vec3 size_{1};
};

class SphereCollider final : public Collider {
 public:
  void Fields(FieldList& fields) override;
  void SetShape(Vec3 center, float radius);
  ColliderGeometry Geometry(Vec3 scale) const override;

 private:
  Vec3 center_;
  float radius_ = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };
constexpr const char* EnumNames(CapsuleAxis) { return "X Y Z"; }

class CapsuleCollider final : public Collider {
 public:
  void Fields(FieldList& fields) override;
  ColliderGeometry Geometry(Vec3 scale) const override;

 private:
  Vec3 center_;
  float radius_ = 0.5f;
  /// From tip to tip.
  float height_ = 2;
  CapsuleAxis axis_ = CapsuleAxis::Y;
};

/// The triangles of "mesh", or of the mesh that its object draws. On a dynamic body it collides as
/// their convex hull.
class MeshCollider final : public Collider {
 public:
  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;
  ColliderGeometry Geometry(Vec3 scale) const override;

 private:
  Asset<Mesh> mesh_;
};

}  // namespace engine

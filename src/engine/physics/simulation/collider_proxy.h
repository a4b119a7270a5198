#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <optional>

#include "engine/physics/physics.h"

namespace engine {

/// A collider as Bullet sees it, brought up to date only when it is asked something. Queries use
/// it directly. While anything moves it also stands in the simulation as an obstacle, unless its
/// collider is a trigger or part of a dynamic body.
class ColliderProxy {
 public:
  explicit ColliderProxy(const Collider& collider);

  /// Leaves the simulation and drops the shape, to start afresh when next asked.
  void Forget();

  const Bounds& CurrentBounds();
  btCollisionObject& CurrentObject();
  /// From the object's origin to the farthest point where a ray may hit the solid, at the
  /// object's scale now.
  float CurrentReach();
  /// Leaves out the hit's collider and body.
  std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance);

  /// Enters the simulation, or moves in it, as the collider now asks.
  void PrepareForStep();
  /// Whether the collider has moved since the simulation last saw it.
  bool HasMovedSinceStep() const;
  /// Hands the collider over to the dynamic body that it is part of.
  void JoinBody(const Rigidbody& body);

  /// For a trigger: what overlapped it in the last step.
  std::vector<Ref<Collider>> inside;

 private:
  void Refresh();
  /// True when the ray certainly passes the solid by, judged without placing it: a moving bone
  /// costs a sphere test in place of a new shape placement.
  bool SurelyMisses(const Ray& ray, float maxDistance) const;
  void LeaveSimulation();

  const Collider& collider_;
  btCollisionObject object_;
  std::shared_ptr<btCollisionShape> shape_;
  ColliderGeometry geometry_;
  Vec3 scale_;
  /// From the object's origin to the farthest point of the shape, at `scale_`.
  float reach_ = 0;
  Bounds bounds_;
  uint32_t placement_ = 0;
  /// The placement that the simulation has; empty while outside it.
  std::optional<uint32_t> simulatedPlacement_;
  Ref<const Rigidbody> body_;
};

}  // namespace engine

#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>

#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/figure_bound.h"
#include "engine/physics/joint.h"
#include "engine/scene/running_list.h"

namespace engine {

/// The simulation. A fixed step in which every body is kinematic or asleep does not run it, and
/// looks at no collider unless there are triggers.
class PhysicsWorld final : public Module {
 public:
  static constexpr float kFriction = 0.8f;

  PhysicsWorld();
  ~PhysicsWorld() override;

  btDiscreteDynamicsWorld& Bullet() const;
  void SetGravity(Vec3 gravity);

  /// `body` is what the object belongs to, if anything.
  void AddObstacle(btCollisionObject& object, const Rigidbody* body);
  void AddBody(btRigidBody& object, const Rigidbody& body);
  /// Wakes what rested on the object, and unties its joints.
  void Remove(btCollisionObject& object);

  /// Neither need be in the simulation.
  bool Overlap(btCollisionObject& a, btCollisionObject& b) const;

  /// For a collider that starts running.
  uint64_t NextRunningOrder() { return ++runningCount_; }

  /// Every running collider, and apart those that no figure holds, with the running figures.
  RunningList<Collider> colliders;
  RunningList<Collider> looseColliders;
  RunningList<FigureBound> figures;
  RunningList<Rigidbody> dynamicBodies;
  RunningList<Joint> joints;

 private:
  struct Backend;

  void Step();
  bool PrepareBodies();
  void WakeOnMovedObstacles() const;
  void MoveObjects();
  void UpdateTrigger(Collider& trigger);

  std::unique_ptr<Backend> backend_;
  uint64_t runningCount_ = 0;
  /// With their depth in the scene; kept for its memory.
  std::vector<std::pair<int, Rigidbody*>> bodiesToMove_;
};

}  // namespace engine

#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// A dynamic body as Bullet sees it. It is built when first needed, and again after a change.
class BodyProxy {
 public:
  explicit BodyProxy(const Rigidbody& owner) : owner_(owner) {}

  /// Its mass, size or colliders are no longer what it was built from.
  void NoteChange() { changed_ = true; }
  /// Leaves the simulation and forgets its motion.
  void Drop();

  /// Built, and where its object is. The owner must be dynamic.
  btRigidBody& Current();
  /// Its motion as the body has it, which building and following keep; zero before it is built.
  /// These only read: the simulation goes on as if they were never called.
  btVector3 LinearVelocity() const;
  btVector3 AngularVelocity() const;
  /// Whether the next step moves it: built and awake, or to be built or woken by its object.
  bool IsAwake() const;
  /// A frame that is given in the world beside the object, as the body has it.
  btTransform InBodySpace(const btTransform& frame) const;
  /// Around the colliders.
  Bounds CurrentBounds();

  /// Keeps the pose before a step, to blend from.
  void RememberPose() { previousPose_ = body_->getWorldTransform(); }
  /// Whether the object has yet to follow the body.
  bool IsObjectBehind() const;
  /// Places the object; `stepFraction` says how far the frame is past the last step.
  void MoveObject(float stepFraction);

 private:
  void Build();
  void BuildShape();
  void FollowObject();
  /// The object was placed somewhere else since the body last followed it.
  bool HasObjectMoved() const;
  btTransform ObjectPose() const;

  const Rigidbody& owner_;
  std::vector<std::shared_ptr<btCollisionShape>> parts_;
  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> body_;
  /// From the object's origin, along its axes.
  btVector3 centerOfMass_{0, 0, 0};
  btTransform previousPose_;
  /// Where the object was last put, or found.
  btTransform objectPose_;
  uint32_t placement_ = 0;
  bool changed_ = false;
  bool objectAtRest_ = false;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

/// Ties the rigid body on its object to "connectedBody": by default the nearest body above it, and
/// failing that a fixed place under the object's parent. Limits count from the pose in which the
/// joint wakes. Bodies tied together, however indirectly, do not collide with one another.
class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  void Fields(FieldList& fields) override;

  /// Null for a joint to a fixed place.
  Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }

 protected:
  /// The frames have x along the joint's axis.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                            const btTransform& inOwn,
                                                            const btTransform& inOther) const = 0;
  /// In the object's own space.
  Vec3 axis_ = kRight;

 private:
  friend class PhysicsWorld;
  struct Link;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Makes, moves or drops the constraint to suit what the two bodies now are.
  void Synchronise();
  void Tie(Rigidbody& own, Rigidbody* other);
  btTransform OtherFrame() const;
  bool Holds(const btRigidBody& body) const;
  void Untie();

  Ref<Rigidbody> connectedBody_;
  /// In the object's own space.
  Vec3 anchor_;

  Ref<Rigidbody> ownBody_;
  /// The joint's frame on the other side, in the space of `otherObject_` or of the world.
  Ref<SceneObject> otherObject_;
  Vec3 otherAnchor_;
  Quat otherTurn_;
  std::unique_ptr<Link> link_;
};

/// Turns about "axis", freely or between "limits" in degrees.
class HingeJoint final : public Joint {
 public:
  void Fields(FieldList& fields) override;

 private:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                    const btTransform& inOwn,
                                                    const btTransform& inOther) const override;

  std::optional<Vec2> limits_;
};

/// A ball joint: the limb along "axis" leans up to "swing" degrees any way and turns up to "twist"
/// degrees about itself.
class RagdollJoint final : public Joint {
 public:
  RagdollJoint() { axis_ = kUp; }
  void Fields(FieldList& fields) override;

 private:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                    const btTransform& inOwn,
                                                    const btTransform& inOther) const override;

  float swing_ = 45;
  float twist_ = 20;
};

}  // namespace engine

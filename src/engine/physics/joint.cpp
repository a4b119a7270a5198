/*
 * Keeps a Bullet constraint between the joint's own dynamic body and its other side. Waking
 * records where the joint's frame lies on that other side, and Synchronise makes, replaces or
 * moves the link from that record as bodies become dynamic or cease to be. A dynamic other side is
 * tied directly; otherwise a post stands in for it. Subclasses turn the two frames into a
 * constraint.
 */
#include "engine/physics/joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

constexpr float kMoveTolerance = 1e-4f;

btTransform FrameOn(const SceneObject& object, Vec3 anchor, Quat turn) {
  return ToBullet(object.TransformPoint(anchor), object.Rotation() * turn);
}

}  // namespace

struct Joint::Link {
  /// Stands at the joint's frame for another side that is not dynamic.
  btRigidBody post{0, nullptr, nullptr};
  // Declared after the post so that it is destroyed first, while a body it may refer to still
  // exists.
  std::unique_ptr<btTypedConstraint> constraint;
};

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Fields(FieldList& fields) {
  fields.Add("connectedBody", connectedBody_);
  fields.Add("anchor", anchor_);
  fields.Add("axis", axis_);
}

void Joint::OnWake() {
  SceneObject* parent = Object().Parent();
  // The search starts at the parent, so it cannot find the body on this object itself.
  if (!connectedBody_ && parent) connectedBody_ = parent->GetComponentInParent<Rigidbody>();
  ownBody_ = Object().GetOrAddComponent<Rigidbody>();
  otherObject_ = connectedBody_ ? &connectedBody_->Object() : parent;
  otherAnchor_ = Object().TransformPoint(anchor_);
  otherTurn_ = Object().Rotation() * FromToRotation(kRight, axis_);
  if (!otherObject_) return;
  otherAnchor_ = otherObject_->InverseTransformPoint(otherAnchor_);
  // The conjugate of a unit rotation is its inverse: a joint turned 90 degrees about y, under an
  // object turned 30, is stored as 60.
  otherTurn_ = glm::conjugate(otherObject_->Rotation()) * otherTurn_;
}

void Joint::OnEnable() { Get<PhysicsWorld>().joints.Add(*this); }

void Joint::OnDisable() {
  Get<PhysicsWorld>().joints.Remove(*this);
  Untie();
}

void Joint::Synchronise() {
  if (!ownBody_ || !ownBody_->IsDynamic()) return;
  Rigidbody* other = connectedBody_ && connectedBody_->IsDynamic() ? connectedBody_.Get() : nullptr;
  // True on either mismatch: the post is in use but the other body is now dynamic, or the bodies
  // are tied directly and the other no longer is.
  if (link_ && Holds(link_->post) == (other != nullptr)) Untie();
  if (!link_) return Tie(*ownBody_, other);
  if (other) return;
  const btTransform frame = OtherFrame();
  // A sleeping body would not answer to a moved post, so a shift wakes it.
  if (frame.getOrigin().distance(link_->post.getWorldTransform().getOrigin()) > kMoveTolerance) {
    ownBody_->Proxy().Current().activate();
  }
  link_->post.setWorldTransform(frame);
}

void Joint::Tie(Rigidbody& own, Rigidbody* other) {
  auto link = std::make_unique<Link>();
  link->post.setWorldTransform(OtherFrame());
  // Current() has to run before InBodySpace: it may rebuild the body and change the centre of mass
  // that InBodySpace subtracts.
  btRigidBody& ownBody = own.Proxy().Current();
  btRigidBody& otherBody = other ? other->Proxy().Current() : link->post;
  const btTransform inOwn =
      own.Proxy().InBodySpace(FrameOn(Object(), anchor_, FromToRotation(kRight, axis_)));
  const btTransform inOther =
      other ? other->Proxy().InBodySpace(OtherFrame()) : btTransform::getIdentity();
  link->constraint = MakeConstraint(ownBody, otherBody, inOwn, inOther);
  Get<PhysicsWorld>().Bullet().addConstraint(link->constraint.get());
  link_ = std::move(link);
}

btTransform Joint::OtherFrame() const {
  return otherObject_ ? FrameOn(*otherObject_, otherAnchor_, otherTurn_)
                      : ToBullet(otherAnchor_, otherTurn_);
}

bool Joint::Holds(const btRigidBody& body) const {
  return link_ && (&link_->constraint->getRigidBodyA() == &body ||
                   &link_->constraint->getRigidBodyB() == &body);
}

void Joint::Untie() {
  if (!link_) return;
  link_->constraint->getRigidBodyA().activate();
  link_->constraint->getRigidBodyB().activate();
  // The world holds a plain pointer to the constraint, so it must be removed before the link is
  // destroyed.
  Get<PhysicsWorld>().Bullet().removeConstraint(link_->constraint.get());
  link_.reset();
}

void HingeJoint::Fields(FieldList& fields) {
  Joint::Fields(fields);
  fields.Add("limits", limits_);
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& own, btRigidBody& other,
                                                              const btTransform& inOwn,
                                                              const btTransform& inOther) const {
  // Bullet's hinge turns about z.
  const btTransform zToX = ToBullet(Vec3(), FromToRotation(kForward, kRight));
  // Both sides get the same extra turn, so the hinge's angle is still 0 in the waking pose.
  auto hinge = std::make_unique<btHingeConstraint>(own, other, inOwn * zToX, inOther * zToX);
  if (limits_) hinge->setLimit(limits_->x * kDegToRad, limits_->y * kDegToRad);
  return hinge;
}

void RagdollJoint::Fields(FieldList& fields) {
  Joint::Fields(fields);
  fields.Add("swing", swing_);
  fields.Add("twist", twist_);
}

std::unique_ptr<btTypedConstraint> RagdollJoint::MakeConstraint(btRigidBody& own,
                                                                btRigidBody& other,
                                                                const btTransform& inOwn,
                                                                const btTransform& inOther) const {
  auto cone = std::make_unique<btConeTwistConstraint>(own, other, inOwn, inOther);
  // Equal swings make a round cone about x. The default 45 and 20 degrees become about 0.785 and
  // 0.349 radians.
  cone->setLimit(swing_ * kDegToRad, swing_ * kDegToRad, twist_ * kDegToRad);
  return cone;
}

}  // namespace engine

/*
 * Builds the Bullet body for a rigid body and carries poses both ways between it and the object.
 * Current() rebuilds the body if needed, then applies any move made to the object from outside;
 * MoveObject writes the simulated pose back. Both record the object's pose and placement version,
 * by which an outside move is told from the proxy's own. Bullet puts a body's origin at its centre
 * of mass, so poses are shifted by centerOfMass_ between the two.
 */
#include "engine/physics/simulation/body_proxy.h"

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/collision_shapes.h"
#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

// Bullet takes a mass of zero to mean a static body, so the mass is kept above it.
constexpr float kMinMass = 1e-3f;
constexpr float kMinSize = 0.05f;
/// Jointed limbs are far steadier when they are harder to turn than their shape says.
constexpr float kInertiaFactor = 2;
constexpr float kSleepSpeed = 0.25f;
constexpr float kSleepSpin = 1;
constexpr float kMoveTolerance = 1e-4f;

bool SamePose(const btTransform& a, const btTransform& b) {
  const auto near = [](const btVector3& u, const btVector3& v) {
    return u.distance(v) < kMoveTolerance;
  };
  // Two rows of a rotation settle the third, so it needs no test.
  return near(a.getOrigin(), b.getOrigin()) && near(a.getBasis()[0], b.getBasis()[0]) &&
         near(a.getBasis()[1], b.getBasis()[1]);
}

}  // namespace

void BodyProxy::Drop() {
  if (body_) Get<PhysicsWorld>().Remove(*body_);
  body_.reset();
}

btRigidBody& BodyProxy::Current() {
  // The exchange stands first so that a first build clears the flag too; otherwise the next call
  // would build again.
  if (std::exchange(changed_, false) || !body_) Build();
  FollowObject();
  return *body_;
}

btVector3 BodyProxy::LinearVelocity() const {
  return body_ ? body_->getLinearVelocity() : btVector3(0, 0, 0);
}

btVector3 BodyProxy::AngularVelocity() const {
  return body_ ? body_->getAngularVelocity() : btVector3(0, 0, 0);
}

bool BodyProxy::IsAwake() const {
  return !body_ || changed_ || body_->isActive() || HasObjectMoved();
}

btTransform BodyProxy::InBodySpace(const btTransform& frame) const {
  btTransform local = ObjectPose().inverseTimes(frame);
  // With the centre of mass at y = 1, a frame at y = 3 on the object lies at y = 2 on the body.
  local.getOrigin() -= centerOfMass_;
  return local;
}

Bounds BodyProxy::CurrentBounds() {
  btVector3 min;
  btVector3 max;
  Current().getAabb(min, max);
  return {FromBullet(min), FromBullet(max)};
}

// The second test gives a body that has just fallen asleep one more MoveObject, which sets the
// object at its final pose without interpolation.
bool BodyProxy::IsObjectBehind() const { return body_ && (body_->isActive() || !objectAtRest_); }

void BodyProxy::MoveObject(float stepFraction) {
  if (!body_) return;
  objectAtRest_ = !body_->isActive();
  btTransform pose = body_->getWorldTransform();
  if (owner_.interpolate_ && !objectAtRest_) {
    pose = btTransform(previousPose_.getRotation().slerp(pose.getRotation(), stepFraction),
                       previousPose_.getOrigin().lerp(pose.getOrigin(), stepFraction));
  }
  owner_.Object().SetPositionAndRotation(FromBullet(pose * -centerOfMass_),
                                         FromBullet(pose.getRotation()));
  // Recorded so that HasObjectMoved does not take this write for an outside move. While
  // interpolating, this pose lags behind the body's.
  objectPose_ = ObjectPose();
  placement_ = owner_.Object().PlacementVersion();
}

void BodyProxy::Build() {
  const btVector3 velocity = body_ ? body_->getLinearVelocity() : btVector3(0, 0, 0);
  const btVector3 spin = body_ ? body_->getAngularVelocity() : btVector3(0, 0, 0);
  // The old body points to the old shape, so it goes before BuildShape replaces that; its
  // velocities were read above.
  Drop();
  BuildShape();

  btVector3 min;
  btVector3 max;
  shape_->getAabb(btTransform::getIdentity(), min, max);
  const Vec3 size = glm::max(FromBullet(max - min), kMinSize);
  const Vec3 squares = size * size;
  const float mass = std::max(owner_.mass_, kMinMass);
  // A solid box's inertia about each axis takes the squares of the other two sizes. Size (1, 2, 1)
  // and mass 1 give (5, 2, 5) * 2 / 12, about (0.83, 0.33, 0.83).
  const Vec3 inertia = (squares.x + squares.y + squares.z - squares) * (kInertiaFactor * mass / 12);

  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape_.get(), ToBullet(inertia));
  objectPose_ = ObjectPose();
  previousPose_ = btTransform(objectPose_.getBasis(), objectPose_ * centerOfMass_);
  info.m_startWorldTransform = previousPose_;
  info.m_friction = PhysicsWorld::kFriction;
  info.m_linearDamping = owner_.damping_;
  info.m_angularDamping = owner_.angularDamping_;
  info.m_linearSleepingThreshold = kSleepSpeed;
  info.m_angularSleepingThreshold = kSleepSpin;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setLinearVelocity(velocity);
  body_->setAngularVelocity(spin);
  // Set before the body is added, since Bullet hands the world's gravity to a body as it joins.
  if (!owner_.useGravity_) body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  Get<PhysicsWorld>().AddBody(*body_, owner_);
}

void BodyProxy::BuildShape() {
  parts_.clear();
  std::vector<btTransform> places;
  btVector3 sum(0, 0, 0);
  const btTransform toBody = ObjectPose().inverse();
  for (const Collider* collider : owner_.Object().GetComponentsInChildren<Collider>()) {
    if (!collider->Enabled() || collider->IsTrigger()) continue;
    if (collider->AttachedRigidbody() != &owner_) continue;
    ColliderProxy& proxy = collider->Proxy();
    proxy.JoinBody(owner_);
    parts_.push_back(MakeConvexShape(collider->Geometry(collider->Object().WorldScale())));
    places.push_back(toBody * proxy.CurrentObject().getWorldTransform());
    sum += toBody * ToBullet(proxy.CurrentBounds().Center());
  }
  // A plain mean of the bounds' centres, whatever their sizes: centres at y = 0 and y = 2 give 1.
  // With no parts it stays at the object's origin.
  centerOfMass_ = parts_.empty() ? sum : sum / static_cast<float>(parts_.size());
  shape_ = std::make_unique<btCompoundShape>(false);
  for (size_t i = 0; i < parts_.size(); ++i) {
    places[i].getOrigin() -= centerOfMass_;
    shape_->addChildShape(places[i], parts_[i].get());
  }
}

void BodyProxy::FollowObject() {
  const bool behind = HasObjectMoved();
  placement_ = owner_.Object().PlacementVersion();
  if (!behind) return;
  const btTransform pose = ObjectPose();
  // Applies the object's change of pose, not the pose itself, which may be an interpolated one: an
  // object taken from x = 1 to x = 5 carries a body at 1.2 to 5.2.
  const btTransform move = pose * std::exchange(objectPose_, pose).inverse();
  btTransform moved = move * body_->getWorldTransform();
  moved.setRotation(moved.getRotation().normalized());
  body_->setCenterOfMassTransform(moved);
  // Moved as well, or interpolation would sweep the object across from its old place.
  previousPose_ = move * previousPose_;
  body_->activate();
}

bool BodyProxy::HasObjectMoved() const {
  // The version is the cheap test. Moves within the tolerance leave objectPose_ as it was, so
  // small ones add up until they count.
  return placement_ != owner_.Object().PlacementVersion() && !SamePose(ObjectPose(), objectPose_);
}

btTransform BodyProxy::ObjectPose() const {
  return ToBullet(owner_.Object().Position(), owner_.Object().Rotation());
}

}  // namespace engine

/*
 * Holds a body's settings and passes velocities and impulses on to a Bullet body, which its proxy
 * builds when first needed. Each change that may start or stop the body being dynamic goes through
 * UpdateMembership, which keeps the world's list of dynamic bodies in step.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

// Bullet does not move a sleeping body, so a new velocity or impulse would have no effect until
// something else woke it.
btRigidBody& Awake(BodyProxy& proxy) {
  btRigidBody& body = proxy.Current();
  body.activate();
  return body;
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Fields(FieldList& fields) {
  fields.Add("mass", mass_);
  fields.Add("isKinematic", isKinematic_);
  fields.Add("useGravity", useGravity_);
  fields.Add("interpolate", interpolate_);
  fields.Add("damping", damping_);
  fields.Add("angularDamping", angularDamping_);
}

void Rigidbody::OnFieldsChanged() {
  if (proxy_) proxy_->NoteChange();
  UpdateMembership();
}

void Rigidbody::SetKinematic(bool isKinematic) {
  isKinematic_ = isKinematic;
  UpdateMembership();
}

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  OnFieldsChanged();
}

Vec3 Rigidbody::Velocity() const {
  return IsDynamic() ? FromBullet(Proxy().LinearVelocity()) : Vec3();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (IsDynamic()) Awake(Proxy()).setLinearVelocity(ToBullet(velocity));
}

Vec3 Rigidbody::AngularVelocity() const {
  return IsDynamic() ? FromBullet(Proxy().AngularVelocity()) : Vec3();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (IsDynamic()) Awake(Proxy()).setAngularVelocity(ToBullet(velocity));
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  if (IsDynamic()) Awake(Proxy()).applyCentralImpulse(ToBullet(impulse));
}

void Rigidbody::AddExplosionImpulse(float impulse, Vec3 center, float radius,
                                    float upwardsModifier) {
  if (!IsDynamic()) return;
  const float distance = glm::distance(Proxy().CurrentBounds().ClosestPoint(center), center);
  // With an impulse of 10 and a radius of 4, bounds that come within 1 metre get a share of 0.75,
  // so 7.5.
  const float share = radius > 0 ? 1 - distance / radius : 1;
  if (share <= 0) return;
  const Vec3 middle = FromBullet(Proxy().Current().getCenterOfMassPosition());
  const Vec3 away = Normalized(middle - center + kUp * upwardsModifier);
  AddImpulse((away == Vec3(0) ? kUp : away) * (impulse * share));
}

bool Rigidbody::IsSleeping() const { return !IsDynamic() || !Proxy().IsAwake(); }

BodyProxy& Rigidbody::Proxy() const {
  if (!proxy_) proxy_ = std::make_unique<BodyProxy>(*this);
  return *proxy_;
}

void Rigidbody::UpdateMembership() {
  // Stores the new state and goes on only if it differs from the old, so repeated calls neither
  // add nor remove the body twice.
  if (std::exchange(simulated_, IsDynamic()) == IsDynamic()) return;
  if (simulated_) return Get<PhysicsWorld>().dynamicBodies.Add(*this);
  Get<PhysicsWorld>().dynamicBodies.Remove(*this);
  // The velocity goes with the Bullet body: one that turns kinematic and back starts from rest.
  Proxy().Drop();
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class BodyProxy;

/// Makes one body of the colliders on its object and below, down to the next rigid body. A
/// kinematic body follows its object; a dynamic one moves it. Moving a dynamic body's object, or
/// one above it, carries the body along.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool isKinematic);
  /// Not kinematic, and running.
  bool IsDynamic() const { return !isKinematic_ && IsActiveAndEnabled(); }

  /// Kilograms.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  /// Whether the object moves smoothly between fixed steps, at the cost of lagging by one.
  void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }

  /// These read zero and do nothing unless the body is dynamic. Metres and radians a second.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  /// Newton seconds, through the centre of mass.
  void AddImpulse(Vec3 impulse);
  /// An impulse away from `center` that falls from `impulse` there to nothing at `radius`; with a
  /// radius of 0 it does not fall. It is aimed as if the centre lay `upwardsModifier` metres lower.
  void AddExplosionImpulse(float impulse, Vec3 center, float radius, float upwardsModifier = 0);
  /// True unless the body is dynamic and has not come to rest.
  bool IsSleeping() const;

  /// For the physics code.
  BodyProxy& Proxy() const;

 private:
  friend class BodyProxy;

  void OnEnable() override { UpdateMembership(); }
  void OnDisable() override { UpdateMembership(); }
  void UpdateMembership();

  float mass_ = 1;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool interpolate_ = false;
  /// The share of the speed that is lost each second.
  float damping_ = 0.02f;
  float angularDamping_ = 0.3f;

  bool simulated_ = false;
  mutable std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace engine

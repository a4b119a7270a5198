/*
 * Keeps one static Bullet object in step with a scene collider and casts rays at it. Work is lazy:
 * Refresh compares the owner's placement version with the last one seen, places the object anew
 * when they differ, and rebuilds the shape only when the scale has changed too. A second version
 * number records what the simulation was last given, so a query may refresh the object between
 * steps without hiding the move from the simulation.
 */
#include "engine/physics/simulation/collider_proxy.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/collision_shapes.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/simulation/ray_sphere.h"

namespace engine {
namespace {

constexpr float kScaleTolerance = 1e-3f;
/// Bullet takes a ray that starts within a centimetre of a solid to start inside it.
constexpr float kRayPadding = 0.05f;

struct Span {
  float from;
  float to;
};

/// The stretch of a ray that lies in `box`.
std::optional<Span> Clip(const Ray& ray, float maxDistance, const Bounds& box) {
  // Each axis narrows the stretch to where the ray is between two padded faces. With a box from 2
  // to 4 along x and a ray from 0 along +x, it becomes 1.95 to 4.05, or 1.95 to 3 when maxDistance
  // is 3.
  Span span{0, maxDistance};
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - kRayPadding - ray.origin[axis];
    const float toMax = box.max[axis] + kRayPadding - ray.origin[axis];
    const float step = ray.direction[axis];
    if (step == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    span.from = std::max(span.from, (step > 0 ? toMin : toMax) / step);
    span.to = std::min(span.to, (step > 0 ? toMax : toMin) / step);
    if (span.from >= span.to) return std::nullopt;
  }
  return std::isfinite(span.to) ? std::optional(span) : std::nullopt;
}

/// Worked out exactly, since Bullet's iterative cast lets some rays pass through a wide box.
std::optional<RaycastHit> CastAtBox(const Ray& ray, float maxDistance, Vec3 center, Quat rotation,
                                    Vec3 extents) {
  const Vec3 origin = glm::conjugate(rotation) * (ray.origin - center);
  const Vec3 direction = glm::conjugate(rotation) * ray.direction;
  // Begins before the ray does, so that a start inside the box shows as a negative entry and gives
  // no hit. With half-width 1, an origin of -3 heading along +x enters at 2 and leaves at 4; an
  // origin of 0 enters at -1.
  Span span{-kInfinity, maxDistance};
  Vec3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > extents[axis]) return std::nullopt;
      continue;
    }
    const float side = direction[axis] > 0 ? -1 : 1;
    const float entry = (side * extents[axis] - origin[axis]) / direction[axis];
    span.to = std::min(span.to, (-side * extents[axis] - origin[axis]) / direction[axis]);
    if (entry <= span.from) continue;
    span.from = entry;
    normal = Vec3(0);
    normal[axis] = side;
  }
  if (span.from < 0 || span.from > span.to) return std::nullopt;
  return RaycastHit{ray.PointAt(span.from), rotation * normal, span.from};
}

}  // namespace

ColliderProxy::ColliderProxy(const Collider& collider) : collider_(collider) {
  object_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  object_.setActivationState(ISLAND_SLEEPING);
  object_.setFriction(PhysicsWorld::kFriction);
  object_.setUserPointer(this);
}

void ColliderProxy::Forget() {
  // Leaving comes first, while the shape that Bullet's object points to still exists. The empty
  // shape then makes the next Refresh rebuild, even at an unchanged placement.
  LeaveSimulation();
  shape_.reset();
  body_.Reset();
  inside.clear();
}

const Bounds& ColliderProxy::CurrentBounds() {
  Refresh();
  return bounds_;
}

btCollisionObject& ColliderProxy::CurrentObject() {
  Refresh();
  return object_;
}

std::optional<RaycastHit> ColliderProxy::Cast(const Ray& ray, float maxDistance) {
  if (SurelyMisses(ray, maxDistance)) return std::nullopt;
  // Bullet's error grows with the ray's length, so it gets only the stretch that can matter.
  const std::optional<Span> span = Clip(ray, maxDistance, CurrentBounds());
  if (!span) return std::nullopt;
  if (geometry_.kind == ColliderGeometry::Kind::Box) {
    const Quat rotation = collider_.Object().Rotation() * geometry_.turn;
    return CastAtBox(ray, maxDistance, bounds_.Center(), rotation, geometry_.extents);
  }
  const btTransform from = ToBullet(ray.PointAt(span->from), Quat());
  const btTransform to = ToBullet(ray.PointAt(span->to), Quat());
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object_, shape_.get(), object_.getWorldTransform(),
                                  result);
  if (!result.hasHit()) return std::nullopt;
  // The fraction counts along the clipped stretch, not the whole ray: 0.25 of a stretch from 2 to
  // 6 is distance 3.
  const float distance = LerpUnclamped(span->from, span->to, result.m_closestHitFraction);
  return RaycastHit{ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)),
                    distance};
}

float ColliderProxy::CurrentReach() {
  Refresh();
  return reach_ + kRayPadding;
}

void ColliderProxy::PrepareForStep() {
  if (collider_.IsTrigger() || (body_ && body_->IsDynamic())) return;
  // Runs before the test below, as a change of scale takes the object out of the simulation and it
  // must then be added again.
  Refresh();
  if (!simulatedPlacement_) {
    Get<PhysicsWorld>().AddObstacle(object_, collider_.AttachedRigidbody());
  } else if (simulatedPlacement_ != placement_) {
    Get<PhysicsWorld>().Bullet().updateSingleAabb(&object_);
  }
  simulatedPlacement_ = placement_;
}

bool ColliderProxy::HasMovedSinceStep() const {
  // Asks the owner rather than placement_, which a query may have updated since. Outside the
  // simulation the empty value equals no version, so the answer is true.
  return simulatedPlacement_ != collider_.Object().PlacementVersion();
}

void ColliderProxy::JoinBody(const Rigidbody& body) {
  LeaveSimulation();
  body_ = body;
}

void ColliderProxy::Refresh() {
  const SceneObject& owner = collider_.Object();
  const uint32_t placement = owner.PlacementVersion();
  if (std::exchange(placement_, placement) == placement && shape_) return;

  const Vec3 scale = owner.WorldScale();
  // Compared with the scale of the last build, not of the last call, so slow growth adds up: steps
  // of 0.0004 on one axis rebuild at the third.
  if (!shape_ || glm::distance(scale, scale_) > kScaleTolerance) {
    LeaveSimulation();
    scale_ = scale;
    geometry_ = collider_.Geometry(scale);
    shape_ = MakeShape(geometry_);
    object_.setCollisionShape(shape_.get());
    btVector3 min;
    btVector3 max;
    shape_->getAabb(ToBullet(geometry_.offset, geometry_.turn), min, max);
    // The far corner of the box around the shape, in the object's own axes, so it holds under any
    // rotation. A sphere of radius 1 set 2 along x gives the length of (3, 1, 1), about 3.32.
    reach_ = glm::length(glm::max(glm::abs(FromBullet(min)), glm::abs(FromBullet(max))));
  }
  const Quat rotation = owner.Rotation();
  object_.setWorldTransform(
      ToBullet(owner.Position() + rotation * geometry_.offset, rotation * geometry_.turn));
  btVector3 min;
  btVector3 max;
  shape_->getAabb(object_.getWorldTransform(), min, max);
  bounds_ = {FromBullet(min), FromBullet(max)};
}

bool ColliderProxy::SurelyMisses(const Ray& ray, float maxDistance) const {
  const SceneObject& owner = collider_.Object();
  if (!shape_ || placement_ == owner.PlacementVersion()) return false;
  if (glm::distance(owner.WorldScale(), scale_) > kScaleTolerance) return false;
  return PassesBy(ray, maxDistance, owner.Position(), reach_ + kRayPadding);
}

void ColliderProxy::LeaveSimulation() {
  if (std::exchange(simulatedPlacement_, std::nullopt)) Get<PhysicsWorld>().Remove(object_);
}

}  // namespace engine

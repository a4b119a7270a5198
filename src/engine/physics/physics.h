#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct RaycastHit {
  Vec3 point;
  /// Faces the ray.
  Vec3 normal;
  float distance = 0;
  Ref<Collider> collider;
  /// The collider's attached body, if it has one.
  Ref<Rigidbody> rigidbody;
};

/// Queries see each enabled collider, triggers too, where its object is at this moment.
namespace physics {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kAllLayers = ~0u;
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
inline constexpr Vec3 kDefaultGravity(0, -9.81f, 0);

/// The nearest hit. A ray does not hit a box, sphere or capsule that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                  uint32_t layers = kDefaultRaycastLayers);
/// One hit for each collider on the line, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   uint32_t layers = kDefaultRaycastLayers);
/// The colliders that touch the sphere, in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, uint32_t layers = kAllLayers);

Vec3 Gravity();
void SetGravity(Vec3 gravity);

}  // namespace physics
}  // namespace engine

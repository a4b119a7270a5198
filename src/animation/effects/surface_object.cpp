/*
 * Raises a collision event when a collider enters the trigger of a surface.
 */
#include "animation/effects/surface_object.h"

#include "animation/effects/collision_fx_event.h"

namespace zavudu {

void SurfaceObject::OnTriggerEnter(engine::Collider& other) {
  if (!context) context = Context::root;
  std::optional<int32_t> projectile;
  if (const auto* flying = other.Object().GetComponent<ProjectileObject>()) {
    projectile = static_cast<int32_t>(flying->projectile);
  }
  engine::Vec3 position = other.Object().Position();
  // Something at (3, 5, 1) entering a surface at height 2 hits at (3, 2, 1).
  position.y = Object().Position().y;
  CollisionFxEvent::Invoke(*context, projectile, Surface(), position);
}

}  // namespace zavudu

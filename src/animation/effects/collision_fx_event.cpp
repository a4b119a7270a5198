/*
 * Describes a hit in the static fields of the event and raises it. The forms that take an object
 * or a raycast end in the one that takes a surface id, which does the raising. As the fields are
 * shared, they describe one hit at a time.
 */
#include "animation/effects/collision_fx_event.h"

#include "animation/effects/surface_object.h"

namespace zavudu {
namespace {

// Tries the hit itself, then a SurfaceObject beside it, then a surface found through its parents.
const ISurfaceObject* FindSurface(const Tracked& hit) {
  if (const auto* surface = dynamic_cast<const ISurfaceObject*>(&hit)) return surface;
  const auto* component = dynamic_cast<const engine::Component*>(&hit);
  const auto* object =
      component ? &component->Object() : dynamic_cast<const engine::SceneObject*>(&hit);
  if (!object) return nullptr;
  if (const auto* own = object->GetComponent<SurfaceObject>()) return own;
  return object->GetComponentInParent<ISurfaceObject>();
}

}  // namespace

void CollisionFxEvent::Invoke(Context& context, std::optional<int32_t> projectileId,
                              const Tracked& hitObject, std::optional<engine::Vec3> hitPosition,
                              MomentKey hitMoment) {
  const ISurfaceObject* found = FindSurface(hitObject);
  // Source and boss are set before the inner call, because that call raises the event without
  // touching them.
  source = found ? dynamic_cast<const Tracked*>(found) : &hitObject;
  boss = found && found->Boss();
  Invoke(context, projectileId, found ? std::optional(found->Surface()) : std::nullopt, hitPosition,
         std::move(hitMoment));
}

void CollisionFxEvent::Invoke(Context& context, std::optional<int32_t> projectileId,
                              std::optional<int32_t> surfaceId,
                              std::optional<engine::Vec3> hitPosition, MomentKey hitMoment) {
  projectile = projectileId;
  surface = surfaceId;
  position = hitPosition;
  moment = std::move(hitMoment);
  context.InvokeEvent<CollisionFxEvent>(true, true);
}

void CollisionFxEvent::Invoke(Context& context, int32_t projectileId,
                              const engine::RaycastHit& hit) {
  // A raycast that carries no collider still raises a hit at its point, with no surface id.
  if (hit.collider) return Invoke(context, projectileId, *hit.collider, hit.point);
  Invoke(context, projectileId, std::nullopt, hit.point);
}

void CollisionFxEvent::Clear() {
  position.reset();
  surface.reset();
  projectile.reset();
  boss = false;
  moment = {};
  source.Reset();
}

}  // namespace zavudu

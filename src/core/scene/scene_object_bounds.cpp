/*
 * Measures world boxes by folding each part's bounds into an optional, which stays empty until the
 * first part arrives. An empty result therefore means that nothing was found, not a box of no
 * size.
 */
#include "core/scene/scene_object_utils.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"

namespace zavudu::SceneObjectUtils {
namespace {

using engine::Bounds;

/// Adds the T components of the object and of its active descendants.
template <class T>
void EncapsulateAll(std::optional<Bounds>& accumulator, SceneObject& object) {
  for (const T* each : object.GetComponentsInChildren<T>()) {
    EncapsulateBounds(accumulator, each->WorldBounds());
  }
}

}  // namespace

void EncapsulateBounds(std::optional<Bounds>& accumulator, const Bounds& bounds) {
  // The first box is taken as it is, so the origin never slips in: 2 to 3 and then 5 to 6 on an
  // axis give 2 to 6. Encapsulating that first box once more changes nothing.
  if (!accumulator) accumulator = bounds;
  accumulator->Encapsulate(bounds);
}

std::optional<Bounds> TryCalculateRendererBounds(SceneObject& object) {
  std::optional<Bounds> bounds;
  EncapsulateAll<engine::Renderer>(bounds, object);
  return bounds;
}

std::optional<Bounds> TryCalculateBounds(SceneObject& object) {
  // Colliders grow the renderers' box, or start one when there are no renderers.
  std::optional<Bounds> bounds = TryCalculateRendererBounds(object);
  EncapsulateAll<engine::Collider>(bounds, object);
  return bounds;
}

std::optional<Bounds> GetBounds(SceneObject& object) {
  std::optional<Bounds> bounds;
  for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
    // Particle systems come back as renderers too, so they are sifted out by type;
    // `TryCalculateRendererBounds` keeps them.
    if (dynamic_cast<const engine::ParticleSystem*>(renderer)) continue;
    EncapsulateBounds(bounds, renderer->WorldBounds());
  }
  return bounds;
}

std::optional<Bounds> GetBounds(const std::vector<Ref<SceneObject>>& objects) {
  std::optional<Bounds> bounds;
  for (const Ref<SceneObject>& object : objects) {
    if (const auto own = object ? GetBounds(*object) : std::nullopt)
      EncapsulateBounds(bounds, *own);
  }
  return bounds;
}

}  // namespace zavudu::SceneObjectUtils

/*
 * Puts the engine's visible component types, from cameras and lights to particle systems and
 * trails, into the catalog while ComponentCatalog is being constructed, so that data can name
 * them.
 */
#include "engine/render/register_rendering.h"

#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_catalog.h"

namespace engine {

void RegisterRendering(ComponentCatalog& catalog) {
  catalog.Add<Camera, Light, Environment, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer,
              ParticleSystem, TrailRenderer>();
}

}  // namespace engine

/*
 * Chooses the light and atmosphere for a camera. Light and Environment components keep themselves
 * in two lists in Graphics: each adds itself when enabled and takes itself out when disabled.
 * Lighting::For picks one entry from each list, copies its values and leaves the defaults where a
 * list is empty. A camera that uses studio light skips both lists.
 */
#include "engine/render/lighting.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Euler degrees: from over the left shoulder of someone who looks along z.
constexpr Vec3 kDefaultSun(48, 52, 0);
// Also Euler degrees, but relative to the camera rather than the world.
constexpr Vec3 kStudioSun(32, 30, 0);

// The lists grow at the back, so walking them in reverse meets the component enabled last first.
template <class T>
T* PreferActiveScene(const std::vector<T*>& components) {
  if (components.empty()) return nullptr;
  const Scene* active = &Get<Scenes>().Active();
  for (T* component : components | std::views::reverse) {
    if (component->Object().GetScene() == active) return component;
  }
  // With nothing in the active scene, the newest component of any other scene is used.
  return components.back();
}

Lighting Studio(const Camera& camera) {
  // Turning the direction with the camera keeps the same side of the subject lit from wherever it
  // is seen. A shadow strength of 0 makes ShadowPlan::Fit return before it looks for casters.
  return {.sunDirection = camera.Object().TransformDirection(FromEuler(kStudioSun) * kForward),
          .sun = {.intensity = 0.5f, .shadowStrength = 0},
          .atmosphere = {.ambientSky = {0.74f, 0.76f, 0.84f},
                         .ambientGround = {0.56f, 0.54f, 0.6f},
                         .fog = false}};
}

}  // namespace

void Light::Fields(FieldList& fields) {
  fields.Add("color", sunlight.color);
  fields.Add("intensity", sunlight.intensity);
  fields.Add("shadowStrength", sunlight.shadowStrength);
  fields.Add("shadowDistance", sunlight.shadowDistance);
  fields.Add("cullingMask", sunlight.cullingMask);
}

void Light::OnEnable() { Get<Graphics>().lights.push_back(this); }

// The list holds bare pointers, so an entry left behind would still be picked after the component
// stopped running.
void Light::OnDisable() { std::erase(Get<Graphics>().lights, this); }

Environment* Environment::Current() { return PreferActiveScene(Get<Graphics>().environments); }

void Environment::Fields(FieldList& fields) {
  fields.Add("skyTop", atmosphere.skyTop);
  fields.Add("skyHorizon", atmosphere.skyHorizon);
  fields.Add("ambientSky", atmosphere.ambientSky);
  fields.Add("ambientGround", atmosphere.ambientGround);
  fields.Add("fog", atmosphere.fog);
  fields.Add("fogStart", atmosphere.fogStart);
  fields.Add("fogEnd", atmosphere.fogEnd);
}

void Environment::OnEnable() { Get<Graphics>().environments.push_back(this); }

void Environment::OnDisable() { std::erase(Get<Graphics>().environments, this); }

Lighting Lighting::For(const Camera& camera) {
  if (camera.UsesStudioLight()) return Studio(camera);

  // The members not named here keep the defaults of Sunlight and Atmosphere, so a world without a
  // Light or Environment still has a clear day.
  Lighting lighting{.sunDirection = FromEuler(kDefaultSun) * kForward};
  if (const Light* light = PreferActiveScene(Get<Graphics>().lights)) {
    lighting.sunDirection = light->Object().Forward();
    lighting.sun = light->sunlight;
  }
  // Chosen independently of the light, so the two may come from different scenes.
  if (const Environment* current = Environment::Current())
    lighting.atmosphere = current->atmosphere;
  return lighting;
}

}  // namespace engine

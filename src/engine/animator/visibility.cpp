/*
 * Tests a sphere around an object against the view of each camera that draws the object's layer.
 * One camera that sees it is enough.
 */
#include "engine/animator/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Around an unscaled character, with room for its weapon and its shadow.
constexpr float kReachMetres = 6;

bool Sees(const Camera& camera, Vec3 center, float radius) {
  const Vec3 local = TransformPoint(camera.ViewMatrix(), center);
  // Sideways, the centre moves towards the view axis by the radius and stops there: with a radius
  // of 6, an x of 10 becomes 4 and an x of 3 becomes 0.
  const Vec3 nearest(MoveTowards(local.x, 0, radius), MoveTowards(local.y, 0, radius),
                     local.z + radius);
  const Vec4 clip = camera.ProjectionMatrix() * Vec4(nearest, 1);
  return std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

}  // namespace

bool IsInSight(const SceneObject& object) {
  const Graphics& graphics = Get<Graphics>();
  if (!graphics.IsDrawing()) return true;
  // Scale only widens the reach: a height scale of 2 gives 12 metres, while 0.5 still gives 6.
  const float radius = kReachMetres * std::max(1.0f, object.WorldScale().y);
  return std::ranges::any_of(graphics.cameras, [&](const Camera* camera) {
    return (camera->CullingMask() & object.LayerBit()) && Sees(*camera, object.Position(), radius);
  });
}

}  // namespace engine

/*
 * Works out which draws cast shadows into a camera's view and the projection for the shadow map.
 * Everything is measured in light space, where z runs along the sun's rays: first the view's box,
 * then the casters that can reach it, then the overlap of the two, rounded so that the map holds
 * still. The plan points into the given draws, which must stay where they are while it is used.
 */
#include "engine/render/planning/shadow_plan.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// The map's sides are powers of this, such as 1, 1.2 and 1.44 metres.
constexpr float kSizeStep = 1.2f;
/// In metres; keeps the filter clear of the map's edge.
constexpr float kMargin = 0.5f;

Bounds ViewInLightSpace(const Camera& camera, float distance, const Mat4& toLight) {
  const auto corner = [&](int bits) {
    // The three bits choose the left or right, bottom or top, and near or far corner: 5 is the far
    // corner at the bottom right.
    const Vec3 viewport(bits & 1, (bits >> 1) & 1, bits & 4 ? distance : camera.NearClip());
    return TransformPoint(toLight, camera.ViewportToWorldPoint(viewport));
  };
  Bounds view{corner(0), corner(0)};
  for (int bits = 1; bits < 8; ++bits) view.Encapsulate(corner(bits));
  return view;
}

// Nothing is tested against the view's near side in z, because a caster between the sun and the
// view still throws its shadow into it. Only casters wholly beyond the view are dropped.
bool CanShade(const Bounds& caster, const Bounds& view) {
  return caster.min.x <= view.max.x && caster.max.x >= view.min.x && caster.min.y <= view.max.y &&
         caster.max.y >= view.min.y && caster.min.z <= view.max.z;
}

}  // namespace

ShadowPlan ShadowPlan::Fit(const Camera& camera, const Lighting& lighting,
                           std::span<const MeshDraw> draws, int mapSize) {
  ShadowPlan plan;
  if (lighting.sun.shadowStrength <= 0) return plan;
  // A rotation without any translation, so light space keeps the world's origin. The snapping to
  // whole texels below depends on that fixed origin.
  const Mat4 toLight = glm::mat4_cast(glm::conjugate(LookRotation(lighting.sunDirection)));
  const float distance = std::min(lighting.sun.shadowDistance, camera.FarClip());
  const Bounds view = ViewInLightSpace(camera, distance, toLight);

  Bounds shaded;
  for (const MeshDraw& draw : draws) {
    if (!draw.castShadows || draw.surface->shader->blend != BlendMode::Opaque) continue;
    if (!lighting.sun.cullingMask.Has(draw.layer)) continue;
    const Bounds box = draw.bounds.Transformed(toLight);
    if (!CanShade(box, view)) continue;
    // The first caster replaces the default box, which would otherwise be part of the bounds.
    if (plan.casters.empty()) shaded = box;
    shaded.Encapsulate(box);
    plan.casters.push_back(&draw);
  }
  if (plan.casters.empty()) return plan;

  // Each caster overlaps the view in x and y, so high is at least two margins, or 1 metre, above
  // low and the logarithm below is defined.
  const Vec2 low = Vec2(glm::max(view.min, shaded.min)) - kMargin;
  const Vec2 high = Vec2(glm::min(view.max, shaded.max)) + kMargin;
  // Rounds each side up to a power of kSizeStep: 10 metres gives an exponent of 12.6, raised to
  // 13, and so 10.7 metres. The texel size then stays the same while the view changes a little.
  const Vec2 size =
      glm::pow(Vec2(kSizeStep), glm::ceil(glm::log(high - low) / std::log(kSizeStep)));
  const Vec2 texel = size / static_cast<float>(mapSize);
  // With texels of 0.01, a low edge at 3.247 moves to 3.24. The far edge shifts back by the same
  // amount, less than a texel, at the margin's expense.
  const Vec2 corner = glm::floor(low / texel) * texel;
  plan.texelSize = std::max(texel.x, texel.y);
  // Depth starts at the caster nearest the sun, which may stand well before the view, and ends at
  // the far side of the view, where the last shadow can fall.
  plan.worldToClip = glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y,
                                     shaded.min.z - kMargin, view.max.z + kMargin) *
                     toLight;
  return plan;
}

}  // namespace engine

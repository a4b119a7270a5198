#pragma once

#include <span>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/render_queue.h"

namespace engine {

/// How the sun sees what can shade a camera's view.
struct ShadowPlan {
  /// Fits the map round the camera's view, so that zooming in sharpens the shadows. It moves in
  /// whole texels and grows in steps, so that edges do not crawl as the camera turns.
  static ShadowPlan Fit(const Camera& camera, const Lighting& lighting,
                        std::span<const MeshDraw> draws, int mapSize);

  /// Empty when there are no shadows to draw.
  std::vector<const MeshDraw*> casters;
  Mat4 worldToClip;
  /// The longer side of a texel, in metres.
  float texelSize = 0;
};

}  // namespace engine

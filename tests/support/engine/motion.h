#pragma once

#include <string_view>

#include "engine/animator/animator.h"
#include "engine/scene/scene_object.h"

namespace engine::testing {

/// Builds an object document into the active scene.
SceneObject& Spawn(std::string_view json);

/// A clip that slides `bone` in a straight line while the character travels by `travel`.
Asset<ControllerClip> SlideClip(const std::string& bone, Vec3 from, Vec3 to, float seconds = 1,
                                bool loop = false, Vec3 travel = {});

/// Gives `object` an animator that plays `clip` and nothing else.
Animator& Animate(SceneObject& object, Asset<ControllerClip> clip);

}  // namespace engine::testing

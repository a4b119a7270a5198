/*
 * Builds scene objects and the smallest animation set-up a test needs: `SlideClip` makes a clip
 * from two keys, and `Animate` wraps a clip in a controller of its own.
 */
#include "support/engine/motion.h"

#include "engine/scene/scenes.h"
#include "engine/templates/object_builder.h"

namespace engine::testing {

SceneObject& Spawn(std::string_view json) {
  return Get<Scenes>().Active().Adopt(BuildObject(DataNode::Parse(json, "test"), Resources()));
}

Asset<ControllerClip> SlideClip(const std::string& bone, Vec3 from, Vec3 to, float seconds,
                                bool loop, Vec3 travel) {
  auto motion = std::make_shared<AnimationClip>();
  motion->length = seconds;
  // Times and values pair up by index: `from` at 0 and `to` at `seconds`. The root motion below is
  // keyed the same way, from zero to `travel`.
  motion->tracks.push_back({.bone = bone, .position = {{0, seconds}, {from, to}}});
  motion->rootMotion = {{0, seconds}, {Vec3(), travel}};
  return std::make_shared<ControllerClip>(ControllerClip{"slide", motion, loop});
}

Animator& Animate(SceneObject& object, Asset<ControllerClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  controller->clips.push_back(std::move(clip));
  controller->layers.emplace_back().states.emplace_back().points.emplace_back();
  Animator& animator = object.AddComponent<Animator>();
  animator.SetController(controller);
  return animator;
}

}  // namespace engine::testing

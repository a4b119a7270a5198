/*
 * Plays named animations on a skeleton and describes them as animator metadata. The constructor
 * looks up the idle animation once, and CrossFade compares against it to choose between looping
 * the idle and playing something once with the idle queued behind it. GetClipsData lists the same
 * skeleton data as one layer of states.
 */
#include "animation/animators/skeletal_animator.h"

namespace zavudu {

// An empty SkeletonData stands in for a null one, so data_ is never null. idle_ is looked up
// through data_, so data_ must stay declared before it.
SkeletalAnimator::SkeletalAnimator(engine::SkeletonAnimation& animation)
    : animation_(animation),
      data_(animation.Data() ? animation.Data() : std::make_shared<engine::SkeletonData>()),
      idle_(data_->FindAnimation("idle")) {
  if (!idle_) idle_ = data_->FindAnimation("idle_all");
}

void SkeletalAnimator::CrossFade(const std::string& stateName, float, float transitionDuration, int,
                                 float) {
  const auto next = data_->FindAnimation(stateName);
  if (!next) return;
  if (next == idle_) return animation_->SetAnimation(stateName, true);
  const std::string_view current = animation_->AnimationName();
  // The mix is set before SetAnimation makes the switch it applies to. With nothing playing there
  // is no pair to mix.
  if (transitionDuration > 0 && !current.empty()) {
    animation_->SetMix(current, stateName, transitionDuration);
  }
  animation_->SetAnimation(stateName, false);
  if (idle_) animation_->QueueAnimation(idle_->name, true);
}

std::optional<AnimatorData> SkeletalAnimator::GetClipsData() const {
  AnimatorData data;
  AnimatorLayerData& layer = data.layers.emplace_back();
  for (const auto& animation : data_->animations) {
    // Taken before both pushes, so the id is also the clip's position, which is what a state's
    // clip field means: three animations get 0, 1 and 2.
    const auto id = static_cast<int32_t>(data.clips.size());
    layer.states.push_back({.id = id, .name = animation->name, .clip = id});
    data.clips.push_back({.id = id, .name = animation->name, .duration = animation->length});
  }
  return data;
}

// The second argument is ignored: a rig without a skeleton gives null even when forced.
std::unique_ptr<IAnimator> SkeletalAnimatorFactory::TryCreateAnimator(
    engine::SceneObject& sceneObject, bool) const {
  auto* animation =
      sceneObject.GetComponentInChildren<engine::SkeletonAnimation>(engine::Inactive::Include);
  return animation ? std::make_unique<SkeletalAnimator>(*animation) : nullptr;
}

}  // namespace zavudu

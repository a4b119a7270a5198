#pragma once

#include "animation/animators/animator_interface.h"
#include "engine/animator/skeleton_animation.h"

namespace zavudu {

/// Over a 2D skeleton, which goes back to its idle by itself after every other animation.
class SkeletalAnimator final : public IAnimator {
 public:
  explicit SkeletalAnimator(engine::SkeletonAnimation& animation);

  float Speed() const override { return animation_->TimeScale(); }
  void SetSpeed(float speed) override { animation_->SetTimeScale(speed); }
  engine::Component* Object() const override { return animation_.Get(); }
  bool SupportWalk() const override { return false; }
  /// An animation that the skeleton lacks changes nothing.
  void CrossFade(const std::string& stateName, float duration, float transitionDuration, int layer,
                 float normalizedOffset) override;
  bool IsReady() const override { return static_cast<bool>(animation_); }
  void SetFloat(engine::ParameterId, float) override {}
  void Update(float) override {}
  std::optional<AnimatorData> GetClipsData() const override;

 private:
  Ref<engine::SkeletonAnimation> animation_;
  engine::Asset<engine::SkeletonData> data_;
  engine::Asset<engine::AnimationClip> idle_;
};

/// Looks through the whole rig, inactive objects too.
class SkeletalAnimatorFactory final : public IAnimatorFactory {
 public:
  std::unique_ptr<IAnimator> TryCreateAnimator(engine::SceneObject& sceneObject,
                                               bool force) const override;
};

}  // namespace zavudu

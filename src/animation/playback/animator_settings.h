#pragma once

#include "animation/playback/animator_play_speed.h"

namespace zavudu {

/// Carries the model's settings over to an engine animator; it does nothing for any other kind.
class AnimatorSettings {
 public:
  explicit AnimatorSettings(AnimatorPlaySpeed& playSpeed) : playSpeed_(playSpeed) {}

  void SetAnimator(IAnimator& animator);
  bool Enabled() const { return enabled_; }
  /// Also enables or disables the component.
  void SetEnabled(bool enabled);

  void ApplyFromModel(const AnimatorModel& model);

 private:
  void ApplyLayerWeights(const AnimatorModel& model);

  Ref<engine::Animator> animator_;
  bool enabled_ = true;
  /// As last applied.
  std::optional<bool> resetRunAlways_;
  AnimatorPlaySpeed& playSpeed_;
  Ref<IAnimator> iAnimator_;
};

}  // namespace zavudu

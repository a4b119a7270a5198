#pragma once

#include "animation/playback/animator_state.h"

namespace zavudu {

/// Carries the model's settings over to an engine animator; it does nothing for any other kind.
class AnimatorSettings {
 public:
  explicit AnimatorSettings(AnimatorState& state) : state_(state) {}

  void SetAnimator(const IAnimator& animator);
  bool Enabled() const { return enabled_; }
  /// Also enables or disables the component.
  void SetEnabled(bool enabled);

  void ApplyFromModel(const AnimatorModel& model);

 private:
  void ApplyLayerWeights(const AnimatorModel& model);

  AnimatorState& state_;
  Ref<engine::Animator> animator_;
  bool enabled_ = true;
  /// As last applied.
  std::optional<bool> resetRunAlways_;
};

}  // namespace zavudu

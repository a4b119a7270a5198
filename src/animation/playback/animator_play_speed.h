#pragma once

#include "animation/playback/animator_state.h"

namespace zavudu {

/// Gives an animator the model's play speed.
class AnimatorPlaySpeed {
 public:
  AnimatorPlaySpeed(const AnimatorModel& model, AnimatorState& state)
      : animatorModel(model), state(state) {}

  /// With a play speed that the animator does not have yet: sets it, clamped to 0..100, and drops
  /// a pending idle, whose moment no longer holds.
  void TryApplyPlaySpeed(IAnimator& animator);

  const AnimatorModel& animatorModel;
  AnimatorState& state;
};

}  // namespace zavudu

/*
 * Sets an animator's speed from the model's only when the two differ, so that a call with nothing
 * to change keeps a pending idle.
 */
#include "animation/playback/animator_play_speed.h"

#include "animation/animation_log.h"

namespace zavudu {

void AnimatorPlaySpeed::TryApplyPlaySpeed(IAnimator& animator) {
  const std::optional<float> speed = animatorModel.PlaySpeed();
  if (!speed || *speed == animator.Speed()) return;
  LogAnimation("animator speed play {0} {1}", speed, animator);
  state.IdlePending.reset();
  animator.SetSpeed(engine::Clamp(*speed, 0.0f, kMaxAnimatorSpeed));
}

}  // namespace zavudu

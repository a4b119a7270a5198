#pragma once

#include "animation/playback/animator_play_speed.h"

namespace zavudu {

/// Turns a request into one cross-fade, and notes when it ends and when idle is due.
class AnimatorPlayer {
 public:
  AnimatorPlayer(AnimatorModel& model, AnimatorState& state, AnimatorPlaySpeed& playSpeed)
      : model_(model), state_(state), playSpeed_(playSpeed) {}

  /// For a request whose clip has been chosen. False when the model or the movement refuses it, or
  /// the animator is not ready.
  bool Play(AnimationRequest args);
  /// Straight to a state of the controller; nothing without an animator.
  void Play(const std::string& stateName, float duration, float transitionDuration, int layer,
            float normalizedOffset, std::string_view clipName = {});

  /// Resets the state and plays the model's init request, if it has one.
  void PlayInitialState();
  /// The automatic return to idle, unless the mob is moving or the model forbids it.
  void PlayIdle();

 private:
  bool Accepts(const AnimationArgs& args);
  const std::string& NextStateName(const AnimationArgs& args);
  /// Sets the animator's speed, and gives the seconds that the clip will then last.
  float ApplySpeed(const AnimationArgs& args);

  AnimatorModel& model_;
  AnimatorState& state_;
  AnimatorPlaySpeed& playSpeed_;
};

}  // namespace zavudu

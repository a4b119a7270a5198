#pragma once

#include "animation/playback/animator_direction.h"

namespace zavudu {

/// What an animator is playing, and until when. Moments are seconds of game time.
class AnimatorState {
 public:
  explicit AnimatorState(AnimatorModel& model) : Direction(model), model_(model) {}

  void SetAnimator(const Ref<IAnimator>& animator) { Direction.animator = animator; }
  /// Empty until the rig has been found.
  const Ref<IAnimator>& Animator() const { return Direction.animator; }

  /// On finding that the animator has become ready, it dirties the model and calls `OnReady`.
  bool IsReady();
  /// An idle clip is never in progress, and always complete.
  bool ClipInProgress() const;
  bool ClipIsComplete() const;
  /// Forgets the movement and brings the pose up to date.
  void Reset();
  /// Resets when the view's parts have changed.
  void CatchUpWithChildren();

  AnimatorDirection Direction;
  ClipRef LastClip;
  /// Which of a clip's two controller states was used last.
  bool Even = false;
  float LastAnimationDuration = 0;
  bool IsIdle = false;
  std::optional<float> ClipCompletedMoment;
  std::optional<float> IdlePending;
  /// From when a mob that stands still may be sent back to idle.
  std::optional<float> DirectionResetMoment;
  float AccelerationEndMoment = 0;
  AnimationRequest LastArgs;
  Action OnReady;

 private:
  AnimatorModel& model_;
  bool ready_ = false;
};

}  // namespace zavudu

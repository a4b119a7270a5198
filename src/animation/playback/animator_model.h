#pragma once

#include <map>
#include <optional>

#include "animation/requests/animation_args.h"
#include "engine/animator/animator.h"

namespace zavudu {

/// What the game wishes of a mob's animator. A setter that changes a value marks the model dirty,
/// and the holder applies it in the next frame. Times are seconds.
class AnimatorModel final : public Tracked {
 public:
  /// 0 stands and 1 or more runs. It is written down the chain of slaves, as the direction is.
  float WalkSpeed() const { return OverrideWalkSpeed.value_or(walkSpeed_); }
  void SetWalkSpeed(float speed);
  /// In the mob's own space: x strafes and z goes ahead.
  const std::optional<engine::Vec3>& Direction() const { return direction_; }
  void SetDirection(std::optional<engine::Vec3> direction);

  /// The animator's speed while running, and for all other clips.
  std::optional<float> RunSpeed() const { return runSpeed_; }
  void SetRunSpeed(std::optional<float> speed) { Change(runSpeed_, speed); }
  std::optional<float> PlaySpeed() const { return playSpeed_; }
  void SetPlaySpeed(std::optional<float> speed) { Change(playSpeed_, speed); }

  bool ApplyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool apply) { Change(applyRootMotion_, apply); }
  bool AllowRun() const { return allowRun_; }
  void SetAllowRun(bool allow) { Change(allowRun_, allow); }
  engine::AnimatorCullingMode AnimatorCullingMode() const { return animatorCullingMode_; }
  void SetAnimatorCullingMode(engine::AnimatorCullingMode mode) {
    Change(animatorCullingMode_, mode);
  }
  /// True refuses requests while moving; false keeps movement from interrupting a clip.
  std::optional<bool> preferMovement() const { return preferMovement_; }
  void SetPreferMovement(std::optional<bool> prefer) { Change(preferMovement_, prefer); }
  /// The controller's parameter "resetRunAlways".
  std::optional<bool> ResetRunAlways() const { return resetRunAlways_; }
  void SetResetRunAlways(std::optional<bool> reset);
  void SetLayerWeight(int layer, float value);

  bool CanWalk() const { return blendWalk && hasWalk; }

  /// The model of a nested view.
  Ref<AnimatorModel> slave;
  std::optional<float> OverrideWalkSpeed;
  std::map<int, float> Weight;
  bool allowPlay = true;
  AnimationRequest initArgs;
  bool dirty = false;
  bool useStepEventReciever = false;

  /// Whether the mob goes back to `idleClip` by itself, how long after a clip, and how softly.
  bool fallbackToIdle = false;
  float fallbackToIdleDelay = 0.1f;
  float fallbackToIdleAbsoluteTransitionDuration = 0.3f;
  ClipRef idleClip;
  ClipRef runClip;
  /// The last clip played is `idleClip`.
  bool playingIdle = true;

  /// Movement interrupts a clip only while speeding up, and not in its first
  /// `accelerationDumpSeconds`.
  bool preferMovementWhenAcceleratingOnly = false;
  float accelerationDumpSeconds = 0;
  /// The view's parts have changed, so the next play or update starts afresh.
  bool childrenUpdated = false;
  bool blendWalk = true;
  /// The controller has walk states.
  bool hasWalk = false;
  float walkTransitionDuration = 0.2f;
  /// The smoothing time of changes of the walk speed.
  std::optional<float> smoothSpeed;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) dirty = true;
  }

  bool applyRootMotion_ = false;
  bool allowRun_ = true;
  engine::AnimatorCullingMode animatorCullingMode_ = engine::AnimatorCullingMode::AlwaysAnimate;
  std::optional<engine::Vec3> direction_;
  float walkSpeed_ = 0;
  std::optional<bool> preferMovement_;
  std::optional<float> runSpeed_;
  std::optional<float> playSpeed_;
  std::optional<bool> resetRunAlways_;
};

/// Whether only one is set, or both are and differ by more than rounding.
bool DirectionsDiffer(const std::optional<engine::Vec3>& a, const std::optional<engine::Vec3>& b);

}  // namespace zavudu

#pragma once

#include "animation/animators/animator_interface.h"
#include "animation/playback/animator_model.h"

namespace zavudu {

/// The fastest that an animator is made to play.
inline constexpr float kMaxAnimatorSpeed = 100;

/// Blends standing, walking and running from the model's walk speed and direction.
class AnimatorDirection {
 public:
  explicit AnimatorDirection(const AnimatorModel& model) : model_(model) {}

  /// Sends the movement to the animator. True when that started the run state, which takes
  /// `allowCrossFade`.
  bool TryCrossFade(bool allowCrossFade);

  /// The model asks for more speed than the animator has been given.
  bool Accelerating() const { return appliedWalkSpeed_ && model_.WalkSpeed() > *appliedWalkSpeed_; }
  /// Something else is playing now, so running has to be started again.
  void Clear() { isRun_ = false; }
  /// Also forgets what the animator has been given.
  void Reset();

  /// The mob is moving.
  bool HasDirection = false;
  Ref<IAnimator> animator;
  /// How fast the smoothed walk speed is changing.
  float applyVelocity = 0;

 private:
  float SmoothedWalkSpeed();
  /// Gives the speed ahead.
  float ApplyParameters(float walkSpeed);
  void StartRun();
  void TryApplySpeed();

  const AnimatorModel& model_;
  std::optional<engine::Vec3> appliedDirection_;
  std::optional<float> appliedWalkSpeed_;
  bool isRun_ = false;
  /// The run state was started as "runwalk".
  bool blendWalk_ = false;
};

}  // namespace zavudu

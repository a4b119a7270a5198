/*
 * Turns the model's walk speed and direction into animator parameters, a run state and a playback
 * speed. TryCrossFade smooths the speed, sends the parameters, starts the run if needed and then
 * adjusts the playback speed. The last applied values are remembered to avoid sending the same
 * ones again.
 */
#include "animation/playback/animator_direction.h"

#include "animation/animation_log.h"
#include "engine/loop/time.h"

namespace zavudu {
namespace {

constexpr float kMovingSpeed = 0.01f;
constexpr float kRunningSpeed = 0.1f;

}  // namespace

bool AnimatorDirection::TryCrossFade(bool allowCrossFade) {
  float speed = SmoothedWalkSpeed();
  HasDirection = speed > kMovingSpeed;
  if (animator->SupportWalk()) speed = ApplyParameters(speed);
  // Walking and plain running use different states, so a change between them makes the run start
  // again.
  if (blendWalk_ != model_.CanWalk()) isRun_ = false;

  const bool start = allowCrossFade && speed > kRunningSpeed && !isRun_;
  if (start) StartRun();
  if (allowCrossFade && speed < kRunningSpeed) isRun_ = false;
  TryApplySpeed();
  return start;
}

void AnimatorDirection::Reset() {
  HasDirection = false;
  appliedDirection_.reset();
  appliedWalkSpeed_.reset();
  isRun_ = false;
}

float AnimatorDirection::SmoothedWalkSpeed() {
  const float wanted = engine::Clamp01(model_.WalkSpeed());
  // The first speed is taken unsmoothed, as there is no earlier one to start from.
  if (!model_.smoothSpeed || !appliedWalkSpeed_) return wanted;
  return engine::SmoothDamp(*appliedWalkSpeed_, wanted, applyVelocity, *model_.smoothSpeed,
                            engine::time::Delta());
}

float AnimatorDirection::ApplyParameters(float walkSpeed) {
  // Stores the new speed and compares the old one; an empty old value differs from any speed, so
  // the first is sent.
  if (std::exchange(appliedWalkSpeed_, walkSpeed) != walkSpeed) {
    animator->SetFloat(AnimatorStateTag::walkSpeedId, walkSpeed);
    if (!model_.Direction()) animator->SetFloat(AnimatorStateTag::forwardSpeedId, walkSpeed);
  }
  if (!DirectionsDiffer(model_.Direction(), appliedDirection_)) return walkSpeed;

  appliedDirection_ = model_.Direction();
  const engine::Vec3 direction = appliedDirection_.value_or(engine::Vec3());
  // Moving backward counts as speed too: z of -0.7 with a walk speed of 0.3 gives 0.7.
  const float ahead = std::max(std::abs(direction.z), walkSpeed);
  animator->SetFloat(AnimatorStateTag::strafeSpeedId, direction.x);
  animator->SetFloat(AnimatorStateTag::forwardSpeedId, ahead);
  if (glm::length(direction) > kMovingSpeed) HasDirection = true;
  return ahead;
}

void AnimatorDirection::StartRun() {
  blendWalk_ = model_.CanWalk();
  isRun_ = true;
  const char* state = blendWalk_ ? AnimatorStateTag::RUNWALK : AnimatorStateTag::RUN;
  LogAnimation("animator play {0}", state);
  animator->CrossFade(state, 1, model_.walkTransitionDuration, 0, 0);
}

void AnimatorDirection::TryApplySpeed() {
  const std::optional<float> speed = model_.RunSpeed();
  if (!isRun_ || !speed || *speed == animator->Speed()) return;
  LogAnimation("animator speed run {0}", speed);
  // A negative speed becomes 0 and one of 250 becomes 100.
  animator->SetSpeed(engine::Clamp(*speed, 0.0f, kMaxAnimatorSpeed));
}

}  // namespace zavudu

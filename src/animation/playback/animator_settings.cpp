/*
 * Compares the model with the engine component and writes only what differs, so a dirty model
 * costs little when few settings have changed. Without a component, the enabled flag is still
 * remembered and the rest is skipped.
 */
#include "animation/playback/animator_settings.h"

#include "animation/animation_log.h"
#include "animation/animators/engine_animator.h"

namespace zavudu {
namespace {

constexpr float kWeightTolerance = 0.01f;
constexpr float kStandingSpeed = 0.0001f;

}  // namespace

void AnimatorSettings::SetAnimator(IAnimator& animator) {
  iAnimator_ = &animator;
  animator_ = EngineAnimator::ComponentOf(&animator);
  // Forgets what the previous animator was given, so that the new one receives the parameter too.
  resetRunAlways_.reset();
}

void AnimatorSettings::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!animator_) return;
  LogAnimation("animator enable {0}", enabled);
  animator_->SetEnabled(enabled);
}

void AnimatorSettings::ApplyFromModel(const AnimatorModel& model) {
  if (!animator_) return;
  ApplyLayerWeights(model);
  if (model.AnimatorCullingMode() != animator_->CullingMode()) {
    LogAnimation("animator set cullingMode {0}", model.AnimatorCullingMode());
    animator_->SetCullingMode(model.AnimatorCullingMode());
    // A step of zero seconds evaluates the animator under the new mode without moving time on.
    animator_->Update(0);
  }
  if (model.ApplyRootMotion() != animator_->ApplyRootMotion()) {
    LogAnimation("animator set ApplyRootMotion {0}", model.ApplyRootMotion());
    animator_->SetApplyRootMotion(model.ApplyRootMotion());
  }
  // An unset value is remembered but not written, so the controller keeps its last one; going from
  // true to unset and back to true writes it again.
  if (std::exchange(resetRunAlways_, model.ResetRunAlways()) != model.ResetRunAlways() &&
      resetRunAlways_) {
    LogAnimation("animator set ResetRunAlways {0}", resetRunAlways_);
    animator_->SetBool("resetRunAlways", *resetRunAlways_);
  }
  // Once a run speed is set, a mob walking at 0.0001 or faster does not get the play speed here.
  if (!model.RunSpeed() || model.WalkSpeed() < kStandingSpeed)
    playSpeed_.TryApplyPlaySpeed(*iAnimator_);
}

void AnimatorSettings::ApplyLayerWeights(const AnimatorModel& model) {
  for (const auto& [layer, weight] : model.Weight) {
    // At a current weight of 0.5, a wish for 0.505 is left alone and one for 0.52 is written.
    if (std::abs(animator_->LayerWeight(layer) - weight) <= kWeightTolerance) continue;
    LogAnimation("animator setLayerWeight {0}: {1}", layer, weight);
    animator_->SetLayerWeight(layer, weight);
  }
}

}  // namespace zavudu

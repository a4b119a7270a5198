/*
 * Converts a blend given in seconds into a fraction of the animation being left, and finds or adds
 * the engine's animator on a rig's object.
 */
#include "animation/animators/engine_animator.h"

namespace zavudu {

/// Stands in for a transition that is longer than the animation being left.
constexpr float kLongTransitionRatio = 0.9f;

Ref<engine::Animator> EngineAnimator::ComponentOf(const IAnimator* animator) {
  // The cast of a null pointer gives null, so null needs no check of its own.
  const auto* wrapper = dynamic_cast<const EngineAnimator*>(animator);
  return wrapper ? wrapper->Animator() : nullptr;
}

void EngineAnimator::CrossFade(const std::string& stateName, float duration,
                               float transitionDuration, int layer, float normalizedOffset) {
  // The first call has no earlier animation and uses its own duration. Leaving a 2 s state, a 0.5
  // s blend gives 0.25; a 3 s blend gives 1.5, which becomes 0.9.
  const float previous = lastAnimationDuration_ == 0 ? duration : lastAnimationDuration_;
  lastAnimationDuration_ = duration;
  float ratio = transitionDuration / previous;
  if (ratio > 1) ratio = kLongTransitionRatio;
  if (ratio > 0) {
    animator_->CrossFade(stateName, ratio, layer, normalizedOffset);
  } else {
    animator_->Play(stateName, layer, normalizedOffset);
  }
}

bool EngineAnimator::IsReady() const {
  // The reference is tested first, as the other two checks go through it.
  return animator_ && animator_->IsActiveAndEnabled() && animator_->Controller();
}

std::unique_ptr<IAnimator> EngineAnimatorFactory::TryCreateAnimator(
    engine::SceneObject& sceneObject, bool force) const {
  auto* animator = force ? &sceneObject.GetOrAddComponent<engine::Animator>()
                         : sceneObject.GetComponent<engine::Animator>();
  return animator ? std::make_unique<EngineAnimator>(*animator) : nullptr;
}

}  // namespace zavudu

/*
 * Connects the parts that drive one animator and steps them on each engine update. An animator set
 * here is handed to the state, the settings and the step reporter before the updater is
 * initialized.
 */
#include "animation/playback/animator_holder.h"

#include "core/time/engine_events.h"

namespace zavudu {

AnimatorHolder::AnimatorHolder(Context& context) {
  SetCullingMode(engine::AnimatorCullingMode::CullCompletely);
  state_.OnReady = {this, [this] { player_.PlayInitialState(); }};
  updater_.OnModelUpdated.Subscribe(&stepReporter_, &AnimatorStepReporter::OnModelUpdated);
  subscription_ = context.events.Subscribe<EngineUpdateEvent>(this, &AnimatorHolder::UpdateState);
}

void AnimatorHolder::SetAnimator(const Ref<IAnimator>& animator) {
  if (!animator) return;
  state_.SetAnimator(animator);
  settings_.SetAnimator(*animator);
  stepReporter_.SetAnimator(*animator);
  updater_.Initialize();
}

void AnimatorHolder::SetController(const std::shared_ptr<engine::OverrideController>& controller) {
  // Setting the same controller again changes nothing and does not initialize anew.
  if (std::exchange(updater_.engineController, controller) != controller) Initialize();
}

void AnimatorHolder::Initialize() {
  updater_.Initialize();
  stepReporter_.Update();
}

void AnimatorHolder::Dispose() {
  // Ends the updates first, so none arrives while the parts are being emptied.
  subscription_.Dispose();
  updater_.engineController.reset();
  stepReporter_.Dispose();
  state_.SetAnimator(nullptr);
}

}  // namespace zavudu

/*
 * Runs the frame step in order: finished clips first, then a due idle, and last the model's
 * settings. The first two come before the dirty check because time alone can bring them about,
 * with the model unchanged.
 */
#include "animation/playback/animator_updater.h"

#include "animation/animation_settings.h"
#include "animation/animators/engine_animator.h"
#include "core/time/engine_events.h"

namespace zavudu {
namespace {

constexpr float kSettledVelocity = 0.001f;

}  // namespace

void AnimatorUpdater::Initialize() {
  if (const auto component = EngineAnimator::ComponentOf(state_.Animator().Get())) {
    component->SetEnabled(settings_.Enabled());
    if (engineController) component->SetController(engineController);
  }
  if (state_.IsReady()) player_.PlayInitialState();
  UpdateState();
}

void AnimatorUpdater::UpdateState() {
  if (AnimationDeveloperSettings::disableMobsBehaviour) return;
  if (state_.ClipIsComplete()) FinishClip();
  if (state_.IdlePending && EngineEventInfo::time >= *state_.IdlePending) player_.PlayIdle();
  if (!state_.IsReady() || !settings_.Enabled()) return;
  state_.CatchUpWithChildren();
  if (!model_.dirty) return;

  if (direction_.TryUpdateDirection()) player_.PlayIdle();
  settings_.ApplyFromModel(model_);
  OnModelUpdated.Invoke(model_);
  // While the applied velocity is still 0.001 or more, the model stays dirty, so the next step
  // carries the movement on.
  if (std::abs(state_.Direction.applyVelocity) < kSettledVelocity) model_.dirty = false;
}

void AnimatorUpdater::FinishClip() {
  // A moving mob does not replay its looping request; its direction updater is cleared instead.
  if (state_.LastArgs && state_.LastArgs->loop && !state_.Direction.HasDirection) {
    player_.Play(state_.LastArgs);
    return;
  }
  direction_.Clear();
}

}  // namespace zavudu

#include "animation/playback/animator_updater.h"

#include "animation/animation_settings.h"
#include "animation/animators/engine_animator.h"
#include "core/time/engine_events.h"

namespace zavudu {
namespace {

constexpr float kSettledVelocity = 0.001f;
constexpr float kShortestRunSeconds = 0.33f;
constexpr float kDefaultRunSeconds = 5;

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

  if (TryUpdateDirection()) player_.PlayIdle();
  settings_.ApplyFromModel(model_);
  OnModelUpdated.Invoke(model_);
  if (std::abs(state_.Direction.applyVelocity) < kSettledVelocity) model_.dirty = false;
}

void AnimatorUpdater::FinishClip() {
  if (state_.LastArgs && state_.LastArgs->loop && !state_.Direction.HasDirection) {
    player_.Play(state_.LastArgs);
    return;
  }
  model_.dirty = true;
  state_.ClipCompletedMoment.reset();
  state_.IsIdle = false;
  state_.Direction.Clear();
}

bool AnimatorUpdater::TryUpdateDirection() {
  AnimatorDirection& direction = state_.Direction;
  if (!model_.AllowRun() || (model_.preferMovement() == false && state_.ClipInProgress())) {
    if (!direction.HasDirection || state_.ClipInProgress()) return false;
  } else if (direction.TryCrossFade(IsAllowCrossFade())) {
    NoteRunStarted();
    return false;
  } else if (IsToReset()) {
    state_.DirectionResetMoment.reset();
  } else {
    return false;
  }
  direction.Reset();
  return true;
}

void AnimatorUpdater::NoteRunStarted() {
  state_.IdlePending.reset();
  state_.DirectionResetMoment.reset();
  state_.LastClip.reset();
  const bool hasLength = model_.runClip && model_.runClip->duration > kShortestRunSeconds;
  state_.LastAnimationDuration = hasLength ? model_.runClip->duration : kDefaultRunSeconds;
}

bool AnimatorUpdater::IsAllowCrossFade() const {
  if (!model_.preferMovementWhenAcceleratingOnly || !state_.ClipInProgress()) return true;
  return state_.Direction.Accelerating() && EngineEventInfo::time > state_.AccelerationEndMoment;
}

bool AnimatorUpdater::IsToReset() const {
  const ClipRef& last = state_.LastClip;
  if (!last || last->isIdle || !last->clip || last->clip->loop) return false;
  if (state_.Direction.HasDirection) return false;
  return !state_.DirectionResetMoment || EngineEventInfo::time > *state_.DirectionResetMoment;
}

}  // namespace zavudu

/*
 * Decides whether movement keeps the animator or the mob goes back to idle, and updates the shared
 * AnimatorState to match. Before it answers true it resets the blender, so the next run starts
 * afresh.
 */
#include "animation/playback/animator_direction_updater.h"

#include "core/time/engine_events.h"

namespace zavudu {
namespace {

constexpr float kShortestRunSeconds = 0.33f;
constexpr float kDefaultRunSeconds = 5;

}  // namespace

bool AnimatorDirectionUpdater::TryUpdateDirection() {
  AnimatorDirection& direction = state_.Direction;
  if (!model_.AllowRun() || (model_.preferMovement() == false && state_.ClipInProgress())) {
    // With movement held back, only a mob that was moving and has no clip in progress goes back to
    // idle.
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

void AnimatorDirectionUpdater::Clear() {
  model_.dirty = true;
  state_.ClipCompletedMoment.reset();
  state_.IsIdle = false;
  state_.Direction.Clear();
}

void AnimatorDirectionUpdater::NoteRunStarted() {
  state_.IdlePending.reset();
  state_.DirectionResetMoment.reset();
  // Without a last clip, IsToReset stays false while the mob runs.
  state_.LastClip.reset();
  // A run clip of 1.2 seconds gives 1.2; one of 0.2, or none, gives 5.
  const bool hasLength = model_.runClip && model_.runClip->duration > kShortestRunSeconds;
  state_.LastAnimationDuration = hasLength ? model_.runClip->duration : kDefaultRunSeconds;
}

bool AnimatorDirectionUpdater::IsAllowCrossFade() const {
  if (!model_.preferMovementWhenAcceleratingOnly || !state_.ClipInProgress()) return true;
  return state_.Direction.Accelerating() && EngineEventInfo::time > state_.AccelerationEndMoment;
}

bool AnimatorDirectionUpdater::IsToReset() const {
  const ClipRef& last = state_.LastClip;
  // Only a clip that is neither idle nor looping leads back to idle.
  if (!last || last->isIdle || !last->clip || last->clip->loop) return false;
  if (state_.Direction.HasDirection) return false;
  return !state_.DirectionResetMoment || EngineEventInfo::time > *state_.DirectionResetMoment;
}

}  // namespace zavudu

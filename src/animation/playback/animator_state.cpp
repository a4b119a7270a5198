/*
 * Answers by comparing stored moments with game time, so nothing has to be counted down each
 * frame.
 */
#include "animation/playback/animator_state.h"

#include "animation/animation_log.h"
#include "core/time/engine_events.h"

namespace zavudu {

bool AnimatorState::IsReady() {
  if (!Animator() || !Animator()->IsReady()) return ready_ = false;
  // Only the change to ready gets here; losing readiness above clears the flag, so a later return
  // raises OnReady again.
  if (!std::exchange(ready_, true)) {
    model_.dirty = true;
    OnReady();
  }
  return true;
}

bool AnimatorState::ClipInProgress() const {
  return !IsIdle && ClipCompletedMoment && EngineEventInfo::time < *ClipCompletedMoment;
}

// Before a first clip has set the moment, a clip is neither complete nor in progress.
bool AnimatorState::ClipIsComplete() const {
  return IsIdle || (ClipCompletedMoment && EngineEventInfo::time >= *ClipCompletedMoment);
}

void AnimatorState::Reset() {
  LogAnimation("animator reset {0}", Animator());
  model_.dirty = true;
  Direction.Reset();
  Animator()->Update(0);
}

void AnimatorState::CatchUpWithChildren() {
  if (std::exchange(model_.childrenUpdated, false)) Reset();
}

}  // namespace zavudu

/*
 * Plays a request in a fixed order: accept it, work out its times, set the speed, start the
 * cross-fade, then note in the shared state when the clip ends and idle is due. AnimatorUpdater
 * checks those moments to replay the clip, finish it or return to idle.
 */
#include "animation/playback/animator_player.h"

#include "animation/animation_log.h"
#include "core/time/engine_events.h"

namespace zavudu {

bool AnimatorPlayer::Play(AnimationRequest args) {
  if (!Accepts(*args)) return false;
  const ClipRef clip = args->clipData();
  if (args->dormant && clip == state_.LastClip && state_.ClipInProgress()) {
    Log::Info("Continue to play last dormant animation {0}, {1}", clip->name, args);
    return true;
  }
  state_.CatchUpWithChildren();
  // A replayed request keeps the duration it already has. The transition is capped by that
  // duration, so it comes second.
  if (args->GetDuration() == 0) AnimationUtils::CalcDuration(*args);
  AnimationUtils::CalcTransition(*args);

  // Has to come before IdlePending is assigned below, because applying the play speed may clear
  // it.
  const float end = EngineEventInfo::time + ApplySpeed(*args);
  // A start moment of 0.5 in a clip of 2 seconds gives a normalized offset of 0.25.
  const bool skipsIntro = args->respectOffset && clip->startMoment && clip->duration > 0;
  Play(NextStateName(*args), args->GetDuration(), args->GetTransitionDuration(), 0,
       skipsIntro ? *clip->startMoment / clip->duration : 0, clip->name);
  if (state_.Direction.HasDirection) state_.Direction.Reset();

  state_.LastClip = clip;
  state_.IsIdle = clip->isIdle;
  state_.ClipCompletedMoment = end;
  state_.DirectionResetMoment = end + model_.fallbackToIdleDelay;
  state_.IdlePending = args->allowIdleFallback ? state_.DirectionResetMoment : std::nullopt;
  state_.LastArgs = std::move(args);
  model_.playingIdle = clip == model_.idleClip;
  model_.dirty = false;
  return true;
}

void AnimatorPlayer::Play(const std::string& stateName, float duration, float transitionDuration,
                          int layer, float normalizedOffset, std::string_view clipName) {
  if (!state_.Animator()) return;
  state_.AccelerationEndMoment = EngineEventInfo::time + model_.accelerationDumpSeconds;
  state_.Direction.Clear();
  LogAnimation("animator play {0} {1} {2}", stateName, clipName, state_.Animator());
  state_.Animator()->CrossFade(stateName, duration, transitionDuration, layer, normalizedOffset);
}

void AnimatorPlayer::PlayInitialState() {
  LogAnimation("animator play initial state {0}", state_.Animator());
  state_.Reset();
  if (model_.initArgs) Play(model_.initArgs);
}

void AnimatorPlayer::PlayIdle() {
  // Cleared before the checks, so that a refused return to idle is not tried again on the next
  // update.
  state_.IdlePending.reset();
  if (state_.Direction.HasDirection || AnimationDeveloperSettings::disableFallbackToIdle) return;
  if (!model_.fallbackToIdle || !model_.idleClip) return;
  const auto args = std::make_shared<AnimationArgs>();
  args->SetClipData(model_.idleClip);
  args->transitionDuration = model_.fallbackToIdleAbsoluteTransitionDuration;
  Play(args);
}

bool AnimatorPlayer::Accepts(const AnimationArgs& args) {
  if (!model_.allowPlay || !state_.IsReady()) return false;
  return !state_.Direction.HasDirection || (!args.isMovement && model_.preferMovement() != true);
}

// The slots alternate, so a clip played twice in a row can fade from one of its states to the
// other. An init pose keeps the current slot, and an empty slot name falls back to the clip's own
// state.
const std::string& AnimatorPlayer::NextStateName(const AnimationArgs& args) {
  if (!args.initPose) state_.Even = !state_.Even;
  const AnimatorClipData& clip = *args.clipData();
  const std::string& slotState = state_.Even ? clip.dynamicStateA : clip.dynamicStateB;
  return slotState.empty() ? clip.stateName : slotState;
}

// With a clip of 2 seconds and a duration of 0.5, adjusting sets speed 4 and returns 0.5. Without
// adjusting, a duration of 2 at animator speed 4 also gives 0.5.
float AnimatorPlayer::ApplySpeed(const AnimationArgs& args) {
  const float duration = args.GetDuration();
  if (duration > 0 && args.autoAdjustSpeedByDuration) {
    state_.Animator()->SetSpeed(args.clipData()->duration / duration);
    return duration;
  }
  playSpeed_.TryApplyPlaySpeed(*state_.Animator());
  return duration / state_.Animator()->Speed();
}

}  // namespace zavudu

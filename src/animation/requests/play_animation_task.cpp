/*
 * Runs one request on one animator: Bind fills a rented task, Start sets timers for the end and
 * the clip's events and then tells the animator to play, and Finish runs the callback and gives
 * the task back. Bind has to come before Start, which reads the request and the animator.
 */
#include "animation/requests/play_animation_task.h"

#include "animation/animation_log.h"
#include "animation/playback/animator_holder.h"
#include "core/errors/exc.h"
#include "core/time/engine_timer_manager.h"

namespace zavudu {

void PlayAnimationTask::Bind(AnimationRequest args, AnimatorHolder& animator,
                             RentPool<PlayAnimationTask>& pool) {
  Reset();
  // Read before the move below empties `args`.
  debugClipName = args->clipData() ? args->clipData()->name : "";
  Args = std::move(args);
  animator_ = animator;
  pool_ = pool;
}

void PlayAnimationTask::Start() {
  if (Args->clipData()) {
    if (animator_->Loaded()) return PlayClip();
    LogAnimation("Warning: Animator is not active {0}", Args);
  } else if (!Args->stateName.empty()) {
    if (!AnimationDeveloperSettings::disabled) animator_->Play(Args->stateName, 1, 0, 0, 0);
  } else if (AnimationDeveloperSettings::log) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "attempt to play empty clip!", {}, Args);
  }
}

void PlayAnimationTask::PlayClip() {
  // A copy of its own, because releasing the task drops `Args` while this request is still in use.
  const AnimationRequest args = Args;
  AnimationUtils::CalcDuration(*args);
  // The end comes early by the transition, which leaves that time for blending into what follows:
  // 1.2 seconds with a transition of 0.3 finish after 0.9. With 0.2 and 0.3 the request finishes
  // at once, without events or a play.
  const float wait = args->GetDuration() - args->GetTransitionDuration();
  if (wait <= 0) return Finish(args, this);

  // The timers hold the request, so that its callbacks run even if the view has been rebuilt.
  After(wait, Action::Unowned([args, task = Ref<PlayAnimationTask>(this)] { Finish(args, task); }));
  for (const AnimatorEventData& event : args->clipData()->events) {
    After(event.moment, Action::Unowned([args, name = event.name] { args->InvokeEvent(name); }));
  }
  if (!AnimationDeveloperSettings::disabled) animator_->Play(args);
}

void PlayAnimationTask::After(float seconds, Action action) {
  GetSharedObject<EngineTimerManager>()
      ->SetTimer(seconds)
      ->SetTimeMode(TimeMode::ScaledTime)
      ->Subscribe(std::move(action));
}

void PlayAnimationTask::Finish(const AnimationRequest& args, const Ref<PlayAnimationTask>& task) {
  if (args->loop) return;
  args->InvokeCallback();
  // Tested after the callback, which may itself have torn down the view and its tasks.
  if (!task) return;
  task->pool_->Release(*task);
  task->Complete();
}

}  // namespace zavudu

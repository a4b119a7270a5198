/*
 * Takes a request through clip lookup and a pooled task for each animator in `TargetAnimators`.
 * Play refreshes the animator's init pose, then PlayOn asks the derived class for a clip, which
 * comes back to FindClip here for the choice within one layer. The animators share one request
 * object, so what a lookup writes into it for the first is seen by the next. FindClip also keeps
 * the state of the variant cycle, which lookups outside a play touch too.
 */
#include "animation/requests/animator_states_controller.h"

#include "animation/animation_log.h"
#include "animation/clips/animator_layer_holder.h"
#include "animation/playback/animator_holder.h"
#include "animation/requests/play_animation_task.h"
#include "core/tasks/abstract_task_queue.h"
#include "foundation/text/collection_text.h"

namespace zavudu {

AnimatorStatesController::AnimatorStatesController(Ref<Context> context)
    : context_(std::move(context)), pool_(std::make_unique<RentPool<PlayAnimationTask>>([] {
        return std::make_unique<PlayAnimationTask>();
      })) {}

// The pool is destroyed here, where the include above makes PlayAnimationTask a complete type.
AnimatorStatesController::~AnimatorStatesController() = default;

bool AnimatorStatesController::Play(AnimationRequest args) {
  if (args->initPose) initArgs = args;
  bool started = false;
  for (const Ref<AnimatorHolder>& holder : TargetAnimators) {
    if (!holder) continue;
    UpdateInitArgs(*holder);
    if (holder->model.allowPlay && PlayOn(*holder, args)) started = true;
  }
  // Raised once for the request, however many animators took it. A clip with no time to wait
  // finishes inside PlayOn, so its callback can run before this event.
  if (started) AnimationStarted.SafeInvoke(*args);
  return started;
}

void AnimatorStatesController::Play(const std::string& stateName,
                                    std::optional<float> transitionDuration) {
  Play(stateName, nullptr, transitionDuration);
}

void AnimatorStatesController::Play(const std::string& stateName, Ref<ITaskQueue> queue,
                                    std::optional<float> transitionDuration) {
  const auto args = std::make_shared<AnimationArgs>(stateName);
  args->queue = std::move(queue);
  args->transitionDuration = transitionDuration;
  Play(args);
}

ClipRef AnimatorStatesController::TryGetClip(const std::string& stateName) {
  // The chosen index is lost with these local args, but the lookup still counts as asking for the
  // tag and can end a cycle of variants.
  AnimationArgs args(stateName);
  return TryGetClip(args);
}

void AnimatorStatesController::AddAnimator(AnimatorHolder& holder) {
  if (std::ranges::count(TargetAnimators, Ref<AnimatorHolder>(holder)) == 0) {
    TargetAnimators.push_back(holder);
  }
  UpdateInitArgs(holder);
  holder.SetController(Controller());
  UpdateIdle();
}

void AnimatorStatesController::UpdateIdle() {
  for (const Ref<AnimatorHolder>& holder : TargetAnimators) {
    holder->model.idleClip = TryGetClip(AnimatorStateTag::IDLE);
    holder->model.runClip = TryGetClip(AnimatorStateTag::RUN);
    holder->model.hasWalk = hasWalk_;
  }
}

void AnimatorStatesController::Initialize() {
  for (const Ref<AnimatorHolder>& holder : TargetAnimators) holder->Initialize();
}

std::string AnimatorStatesController::ToString() const {
  return "AnimatorStatesController for " + ArrayToString(TargetAnimators, ", ");
}

ClipRef AnimatorStatesController::FindClip(AnimatorLayerHolder& layer, AnimationArgs& args) {
  if (args.stateName != lastStateName_) {
    lastStateName_ = args.stateName;
    // Another tag ends the cycle, so the use counts in this layer start from 0 again. The flag
    // spares the loop when no choice among variants was made.
    if (std::exchange(hasQueueAnimations_, false)) {
      for (const ClipRef& clip : layer.clips) clip->RandomUseCount = 0;
    }
  }
  if (args.index) {
    if (ClipRef clip = layer.GetIndexedClipByState(args.stateName, *args.index)) return clip;
  }
  const std::vector<ClipRef>& variants = layer.GetClipsByState(args.stateName);
  if (variants.empty()) return nullptr;
  ClipRef clip = variants.front();
  if (variants.size() > 1) {
    hasQueueAnimations_ = true;
    // The picker lives for one choice only; what has been used is remembered on the clips, in
    // RandomUseCount.
    NoRepeatRandom<ClipRef> random(1);
    random.Set(variants);
    clip = random.GetRandomItem(args.queueMode);
  }
  // With the index written back, the next animator that plays this request gets the same variant
  // instead of drawing another.
  args.index = clip->index;
  return clip;
}

bool AnimatorStatesController::PlayOn(AnimatorHolder& holder, const AnimationRequest& args) {
  LogAnimation("Trying to set task {0}", args);
  ClipRef clip = args->stateName.empty() ? nullptr : TryGetClip(*args);
  if (!clip) {
    LogAnimation("Warning: Clip not found! {0}", args);
    return false;
  }
  args->SetClipData(std::move(clip));
  LogAnimation("Set task {0}", args);
  const Event<const std::string&>::Handler relay(this, &AnimatorStatesController::RelayEvent);
  // The same request comes here again for each further animator and each replay. Without the
  // removal the relay would pile up and pass on each event several times.
  args->onAnimationEvent.Unsubscribe(relay);
  args->SubscribeEvents(relay);

  PlayAnimationTask& task = pool_->Rent();
  task.Bind(args, holder, *pool_);
  task.Init(context_);
  // Set before the start, because a task that finishes at once runs the request's callback from
  // within Start.
  args->task = task;
  if (!args->autoPlay) return true;
  if (args->queue) {
    args->queue->Add(static_cast<ITask&>(task));
  } else {
    task.Start();
  }
  return true;
}

void AnimatorStatesController::UpdateInitArgs(AnimatorHolder& holder) {
  holder.model.initArgs.reset();
  if (!initArgs) return;
  // A miss leaves the clip of an earlier lookup in place, so the pose survives the removal of its
  // layer.
  if (ClipRef clip = TryGetClip(*initArgs)) initArgs->SetClipData(std::move(clip));
  if (initArgs->clipData()) {
    holder.model.initArgs = initArgs;
  } else {
    LogAnimation("Warning: Clip not found! {0}", initArgs);
  }
}

}  // namespace zavudu

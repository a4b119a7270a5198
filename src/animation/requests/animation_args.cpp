/*
 * Works out a request's times and runs its callbacks. The inputs a caller sets stay untouched, and
 * the results go to separate absolute fields, which AnimatorPlayer reads back when it starts the
 * cross-fade. The callbacks are guarded by a small table of reported ids, shared by all requests.
 */
#include "animation/requests/animation_args.h"

#include <bitset>

#include "core/errors/exc.h"
#include "core/tasks/abstract_task_queue.h"

namespace zavudu {
namespace {

constexpr float kQueueTransitionSeconds = 0.05f;
constexpr float kMaxTransitionShare = 0.33f;

/// Lets each request's callbacks run once, however many animators play it.
class AnimationArgsCallbackFilter {
 public:
  // Ids run from 0 to 255 and then start over, so 255 is followed by 0.
  static int32_t GetId() {
    counter_ = (counter_ + 1) % MAX;
    // The bit may still be set by an earlier holder of this id, and would then keep the new
    // request's callbacks from running.
    reported.reset(counter_);
    return counter_;
  }
  /// True the first time.
  static bool Report(int32_t id) {
    const bool first = !reported[id];
    reported.set(id);
    return first;
  }

 private:
  static constexpr int32_t MAX = 256;
  static inline int32_t counter_ = 0;
  static inline std::bitset<MAX> reported;
};

template <class T>
void Describe(std::string& text, std::string_view name, const T& value) {
  // Values equal to their type's default are left out, so false flags and unset options do not
  // show. An optional that holds 0 does show.
  if (value != T{}) text.append(name).append(": ").append(ToText(value)).append(", ");
}

}  // namespace

void AnimationArgs::AddCallback(Action callback) {
  // Further callbacks share the first one's id, since they are run together.
  if (!callbackId_) callbackId_ = AnimationArgsCallbackFilter::GetId();
  Callback.Subscribe(std::move(callback));
}

void AnimationArgs::InvokeCallback() {
  // A request without callbacks has no id and stops here. The id is marked before the callbacks
  // run, so one that calls back into this method does not start them again.
  if (!callbackId_ || !AnimationArgsCallbackFilter::Report(*callbackId_)) return;
  Callback.SafeInvoke();
  Callback.Clear();
}

void AnimationArgs::SetClipData(ClipRef clip) {
  clipData_ = std::move(clip);
  if (clipData_ && stateName.empty()) stateName = clipData_->stateName;
}

std::string AnimationArgs::ToString() const {
  std::string text = "[AnimationArgs: ";
  Describe(text, "allowSlowerSpeed", allowSlowerSpeed);
  Describe(text, "clipData", clipData_);
  Describe(text, "duration", duration);
  Describe(text, "durationMax", durationMax);
  Describe(text, "index", index);
  Describe(text, "persId", persId);
  Describe(text, "queue", queue);
  Describe(text, "queueMode", queueMode);
  Describe(text, "relativeTransitionDuration", relativeTransitionDuration);
  Describe(text, "respectOffset", respectOffset);
  Describe(text, "respectRest", respectRest);
  Describe(text, "isMovement", isMovement);
  Describe(text, "stateName", stateName);
  Describe(text, "transitionDuration", transitionDuration);
  Describe(text, "callbackId_", callbackId_);
  Describe(text, "absoluteTransitionDuration_", absoluteTransitionDuration_);
  Describe(text, "absoluteDuration_", absoluteDuration_);
  Describe(text, "allowIdleFallback", allowIdleFallback);
  Describe(text, "loop", loop);
  Describe(text, "initPose", initPose);
  Describe(text, "dormant", dormant);
  return text + "]";
}

// For a clip of 2 seconds that does not loop, a wished duration of 3 becomes 2 unless slower speed
// is allowed. A duration of 0.5 with a durationMax of 1 becomes 1.
void AnimationUtils::CalcDuration(AnimationArgs& args) {
  const AnimatorClipData& clip = *args.clipData();
  float seconds = args.duration.value_or(clip.duration);
  if (args.durationMax) seconds = std::max(seconds, *args.durationMax);
  if (seconds == 0) {
    return Exc::Report(ExcMap::RUNTIME_WARNING, "Animation has zero duration! " + args.ToString());
  }
  if (!args.allowSlowerSpeed && !clip.HasLoopingClip()) seconds = std::min(seconds, clip.duration);
  args.SetDuration(seconds);
}

// An absolute transition wins over a relative one. For a duration of 1 second, a wish for 0.5 is
// cut to 0.33. In queue mode a transition of 0 becomes 0.05, but for a duration of 0.1 the cap
// still brings it down to 0.033.
void AnimationUtils::CalcTransition(AnimationArgs& args) {
  float seconds = args.transitionDuration.value_or(args.GetDuration() *
                                                   args.relativeTransitionDuration.value_or(0));
  if (seconds == 0 && args.queueMode) seconds = kQueueTransitionSeconds;
  args.SetTransitionDuration(std::min(seconds, kMaxTransitionShare * args.GetDuration()));
}

}  // namespace zavudu

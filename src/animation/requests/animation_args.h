#pragma once

#include <memory>
#include <optional>

#include "animation/clips/animator_clip_data.h"
#include "animation/clips/animator_state_tag.h"
#include "core/events/event.h"

namespace zavudu {

class ITaskQueue;
class PlayAnimationTask;

/// A request to play a state tag. Make it with `std::make_shared`; it may be played again, and the
/// controller writes what it chose and worked out into it. Times are seconds.
class AnimationArgs {
 public:
  explicit AnimationArgs(std::string stateName = {}) : stateName(std::move(stateName)) {}

  /// The callbacks run once, when the request has first played through on some animator.
  void AddCallback(Action callback);
  void RemoveCallback(const Action& callback) { Callback.Unsubscribe(callback); }
  void InvokeCallback();

  /// The handler hears each event of the clip, at its moment.
  void SubscribeEvents(Event<const std::string&>::Handler handler) {
    onAnimationEvent.Subscribe(std::move(handler));
  }
  void InvokeEvent(const std::string& eventName) const { onAnimationEvent.SafeInvoke(eventName); }

  const ClipRef& clipData() const { return clipData_; }
  /// A request without a `stateName` takes the clip's.
  void SetClipData(ClipRef clip);

  /// As last worked out by `AnimationUtils`.
  float GetDuration() const { return absoluteDuration_; }
  void SetDuration(float seconds) { absoluteDuration_ = seconds; }
  float GetTransitionDuration() const { return absoluteTransitionDuration_; }
  void SetTransitionDuration(float seconds) { absoluteTransitionDuration_ = seconds; }

  std::string ToString() const;

  std::string stateName;
  /// The variant to play. The controller writes its random choice here.
  std::optional<int32_t> index;
  /// By default the clip's length.
  std::optional<float> duration;
  /// A floor for the duration, in spite of its name.
  std::optional<float> durationMax;
  /// Whether the duration may exceed the length of a clip that does not loop.
  bool allowSlowerSpeed = false;
  /// Sets the animator's speed so that the clip lasts exactly the duration.
  bool autoAdjustSpeedByDuration = false;
  std::optional<float> transitionDuration;
  /// The transition as a fraction of the duration.
  std::optional<float> relativeTransitionDuration;
  /// Starts the clip at its "start" event.
  bool respectOffset = false;
  bool respectRest = false;
  /// Refused while the mob is moving.
  bool isMovement = false;
  /// Lets this very clip go on when it is still playing.
  bool dormant = false;
  bool allowIdleFallback = false;
  /// Replayed at each end; such a request never completes.
  bool loop = false;
  /// Played again whenever the animator becomes ready.
  bool initPose = false;
  /// Off, the caller starts `task`.
  bool autoPlay = true;
  /// The task joins this queue instead of starting at once.
  Ref<ITaskQueue> queue;
  /// Takes the variants in order, and never cuts without a transition.
  bool queueMode = false;
  /// A label for the text form.
  std::string persId;
  /// The last one made for this request; it goes back to its pool when it completes.
  Ref<PlayAnimationTask> task;

  Event<> Callback;
  Event<const std::string&> onAnimationEvent;

 private:
  std::optional<int32_t> callbackId_;
  float absoluteTransitionDuration_ = 0;
  float absoluteDuration_ = 0;
  ClipRef clipData_;
};

using AnimationRequest = std::shared_ptr<AnimationArgs>;

/// For a request whose clip has been chosen.
namespace AnimationUtils {

/// A duration of 0 is reported, and leaves the earlier result.
void CalcDuration(AnimationArgs& args);
/// After the duration: the transition takes at most 0.33 of it.
void CalcTransition(AnimationArgs& args);

}  // namespace AnimationUtils
}  // namespace zavudu

#pragma once

#include "animation/components/event_receivers.h"
#include "animation/playback/animator_model.h"

namespace zavudu {

class IAnimator;

/// Forwards the "step" events of an engine animator to a callback, while the model asks for it.
class AnimatorStepReporter final : public Tracked {
 public:
  /// A debugging aid: every reporter listens, through a receiver of all events.
  static inline bool ListenToAllEvents = false;

  explicit AnimatorStepReporter(Action callback = nullptr) : callback_(std::move(callback)) {}

  void SetAnimator(const IAnimator& animator);
  /// Follows `ListenToAllEvents`.
  void Update();
  void OnModelUpdated(const AnimatorModel& model);
  /// Destroys the receivers.
  void Dispose();

 private:
  void Initialize();
  void Release();
  void ReportStep() { callback_(); }

  Action callback_;
  Ref<engine::Animator> animator_;
  Ref<AnimatorStepEventReciever> stepReceiver_;
  Ref<AnimatorEventsReciever> debugReceiver_;
};

}  // namespace zavudu

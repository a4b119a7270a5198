#pragma once

#include "core/events/event.h"
#include "engine/animator/animator.h"

namespace zavudu {

// These hear the events of the engine's clips. The game's own come from the metadata's timers.

class AnimatorStepEventReciever final : public engine::Component,
                                        public engine::IAnimationEventReceiver {
 public:
  void OnAnimationEvent(std::string_view name) override {
    if (name == "step") Step.SafeInvoke();
  }

  Event<> Step;
};

class AnimatorEventsReciever final : public engine::Component,
                                     public engine::IAnimationEventReceiver {
 public:
  void OnAnimationEvent(std::string_view name) override {
    if (name == "step") Step.SafeInvoke();
    if (name == "PowerUpStart") PowerUpStarted.Invoke();
  }

  Event<> Step;
  Event<> PowerUpStarted;
};

}  // namespace zavudu

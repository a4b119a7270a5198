#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"

namespace zavudu {

class InputManager;
class InputModel;

/// Raises `Released` on the input manager's update in which the last touch went up.
class ReleaseInputObserver : public SharedObjectWithDisposeFlagCheck {
 public:
  bool FingerState() const { return lastFingerState_; }

  Event<> Released;

 protected:
  void Initialize() override;

 private:
  void HandleUpdated();

  Ref<InputManager> inputManager_;
  Ref<InputModel> inputModel_;
  bool lastFingerState_ = false;
};

}  // namespace zavudu

/*
 * Compares the pressed state on each input update with the one before and raises its event when a
 * press has ended.
 */
#include "gameplay/aiming/release_input_observer.h"

#include "core/input/input_manager.h"
#include "core/input/input_model.h"

namespace zavudu {

void ReleaseInputObserver::Initialize() {
  inputManager_ = GetSharedObject<InputManager>();
  inputModel_ = GetSharedObject<InputModel>();
  AddDisposable(inputManager_->Updated.Subscribe(this, &ReleaseInputObserver::HandleUpdated));
}

void ReleaseInputObserver::HandleUpdated() {
  const bool pressed = inputModel_->GetPressedTouch() != nullptr;
  const bool released = lastFingerState_ && !pressed;
  // Stored before the event, so that handlers already read the new state.
  lastFingerState_ = pressed;
  if (released) Released.SafeInvoke();
}

}  // namespace zavudu

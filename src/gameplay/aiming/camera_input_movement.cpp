#include "gameplay/aiming/camera_input_movement.h"

#include "core/input/input_instance.h"
#include "core/input/input_manager.h"
#include "core/input/input_model.h"
#include "core/time/engine_events.h"
#include "engine/loop/engine.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {
namespace {

/// A mouse held down goes on past the window's edge; a finger never leaves the screen.
bool OnScreen(engine::Vec2 position) {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  return position.x >= 0 && position.y >= 0 && position.x <= static_cast<float>(screen.width) &&
         position.y <= static_cast<float>(screen.height);
}

}  // namespace

void CameraInputMovementComponent::Initialize() {
  inputManager_ = GetSharedObject<InputManager>();
  inputModel_ = GetSharedObject<InputModel>();
  actionsBus_ = TryGetSharedObject<ActionsBusController>();
  gameStateManager_ = TryGetSharedObject<GameStateManager>();
  cameraController_ = GetSharedObject<ShootingCameraController>();
  AddDisposable(
      inputManager_->Updated.Subscribe(this, &CameraInputMovementComponent::HandleUpdated));
}

void CameraInputMovementComponent::HandleUpdated() {
  if (actionsBus_ && actionsBus_->Locked()) return;
  if (gameStateManager_ && !gameStateManager_->AllowLooking()) return;
  const InputInstance* touch = inputModel_->GetPressedTouch();
  if (!touch) return;
  if (touch->StartPressTime != pressedAt_) {
    pressedAt_ = touch->StartPressTime;
    held_ = false;
    trail_.Clear();
  }
  if (held_) return;
  Turn(*touch);
  trail_.Note(EngineEventInfo::unscaledTime, touch->CurrentPosition,
              cameraController_->TargetEuler());
}

void CameraInputMovementComponent::Turn(const InputInstance& touch) {
  // The finger's own movement, not the pointer's slow-frame correction: that one shrinks a small
  // step of a slow frame to a fifth and keeps a larger one whole, so that the same drag turned the
  // view by a different amount at each frame rate and speed of the finger.
  const engine::Vec2 delta = touch.CurrentPosition - touch.LastPosition;
  cameraController_->Rotate(delta.x, delta.y);
  // A mouse out past the window's edge turns the view by its own motion only, as it does inside:
  // it is not resting in the strip, and the view would swing on while it went on or had stopped.
  if (!OnScreen(touch.CurrentPosition)) return;
  // A finger dragged back from the edge turns the view with it, even inside the turning strip:
  // the strip's turn, faster than a slow drag, would otherwise run the other way.
  const int side = cameraController_->EdgeAt(touch.CurrentPosition.x);
  if (side * delta.x < 0) return;
  cameraController_->RotateByEdges(touch.CurrentPosition.x, touch.CurrentPosition.y);
}

void CameraInputMovementComponent::ReturnToRest() {
  if (const std::optional<engine::Vec2> angles = trail_.RestedAngles())
    cameraController_->SetTargetEuler(*angles);
}

}  // namespace zavudu

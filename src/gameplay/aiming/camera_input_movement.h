#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

class ActionsBusController;
class GameStateManager;
class InputManager;
class InputModel;
class ShootingCameraController;

/// Turns the zavudu camera with a pressed finger: by its drag, and at the screen's edge strips; a
/// mouse held out past the window's edge by its drag only. Nothing while the actions bus is locked
/// or looking is not allowed.
class CameraInputMovementComponent : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void HandleUpdated();

  Ref<InputManager> inputManager_;
  Ref<InputModel> inputModel_;
  Ref<ActionsBusController> actionsBus_;
  Ref<GameStateManager> gameStateManager_;
  Ref<ShootingCameraController> cameraController_;
};

}  // namespace zavudu

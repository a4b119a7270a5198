#pragma once

#include "core/context/context_instance.h"
#include "gameplay/aiming/aim_trail.h"

namespace zavudu {

class ActionsBusController;
class GameStateManager;
class InputInstance;
class InputManager;
class InputModel;
class ShootingCameraController;

/// Turns the zavudu camera with a pressed finger: by its drag, and at the screen's edge strips; a
/// mouse held out past the window's edge by its drag only. Nothing while the actions bus is locked
/// or looking is not allowed.
class CameraInputMovementComponent : public SharedObjectWithDisposeFlagCheck {
 public:
  /// While held, the pressed finger turns nothing, as over a button that it slid onto. A new
  /// press lets go of the hold.
  void HoldTurn(bool hold) { held_ = hold; }
  /// Turns the view back to where the pressed finger last rested within ten seconds, so that
  /// a slide to a button that lowers the scope leaves the aim where the player had it.
  void ReturnToRest();

 protected:
  void Initialize() override;

 private:
  void HandleUpdated();
  void Turn(const InputInstance& touch);

  Ref<InputManager> inputManager_;
  Ref<InputModel> inputModel_;
  Ref<ActionsBusController> actionsBus_;
  Ref<GameStateManager> gameStateManager_;
  Ref<ShootingCameraController> cameraController_;
  /// The press that the trail follows, by its start time.
  float pressedAt_ = -1;
  bool held_ = false;
  AimTrail trail_;
};

}  // namespace zavudu

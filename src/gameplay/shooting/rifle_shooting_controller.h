#pragma once

#include "gameplay/shooting/shooting_controller.h"

namespace zavudu {

class InputManager;
class InputModel;

/// Fires on the input-manager update in which the finger lifts, and zooms to the weapon's range.
class RifleShootingController : public ShootingController {
 public:
  int AimEntryId() const override { return 1; }

 protected:
  void OnStart() override;
  void StartShoot(ShotArgs& shot) override;
  virtual void EngineUpdate();
  virtual void HandleShot(ShotArgs&) {}

  Ref<InputModel> inputModel_;
  float fovWeapon_ = 0;

 private:
  void HandleInputUpdated();

  Ref<InputManager> inputManager_;
  bool lastFingerState_ = false;
};

/// A rifle whose arrows fly to the first hit. The hit is resolved once, when the string is
/// released.
class BowShootingController : public RifleShootingController {
 public:
  int AimEntryId() const override { return 3; }

 protected:
  void EngineUpdate() override;
  void HandleShot(ShotArgs& shot) override;

 private:
  bool bowDrew_ = false;
};

}  // namespace zavudu

#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "gameplay/shooting/shooting_controller.h"

namespace zavudu {

class FXController;
class Projectile;
class InputManager;
class InputModel;

/// Fires on the input-manager update in which the finger lifts, and zooms to the weapon's range.
/// The hero raises the rifle into the aim and lowers it to reload.
class RifleShootingController : public ShootingController {
 public:
  int AimEntryId() const override { return 1; }
  void PlayReload() override;

 protected:
  void OnStart() override;
  void StartShoot(ShotArgs& shot) override;
  /// The body falls freely: no animator, no kinematic bodies.
  void OnPlayDeath() override;
  virtual void EngineUpdate();
  virtual void HandleShot(ShotArgs&) {}

  Ref<InputModel> inputModel_;
  float fovWeapon_ = 0;

 private:
  void HandleInputUpdated();
  void SetAimingState();
  void PlayReloadAfterExitAim();
  /// "ExitAim", going back to idle where the animator lacks it.
  AnimationRequest ExitAim() const;

  Ref<InputManager> inputManager_;
  bool lastFingerState_ = false;
};

/// A rifle whose arrows fly to the first hit. The hit is resolved once, when the string is
/// released; the arrows only show it.
class BowShootingController : public RifleShootingController {
 public:
  BowShootingController();
  ~BowShootingController() override;

  int AimEntryId() const override { return 3; }
  size_t FlyingArrows() const { return arrows_.size(); }

 protected:
  void EngineUpdate() override;
  void HandleShot(ShotArgs& shot) override;

 private:
  void Launch(FXController& fx, engine::Vec3 from, const engine::RaycastHit& hit);
  void Forget(Projectile& arrow);

  bool bowDrew_ = false;
  std::vector<std::unique_ptr<Projectile>> arrows_;
};

}  // namespace zavudu

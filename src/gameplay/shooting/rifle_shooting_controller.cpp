#include "gameplay/shooting/rifle_shooting_controller.h"

#include "core/context/context.h"
#include "core/input/input_manager.h"
#include "core/input/input_model.h"
#include "core/time/engine_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

void RifleShootingController::OnStart() {
  inputManager_ = GetSharedObject<InputManager>();
  inputModel_ = GetSharedObject<InputModel>();
  AddDisposable(
      inputManager_->Updated.Subscribe(this, &RifleShootingController::HandleInputUpdated));
  fovWeapon_ = Gun().GetStat(GameStats::AimingRange);
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, [this] { EngineUpdate(); }));
}

/// Runs before the aiming controller's frame step, which would drop the aim on the same release.
void RifleShootingController::HandleInputUpdated() {
  const bool pressed = inputModel_->GetPressedTouch() != nullptr;
  const bool released = lastFingerState_ && !pressed;
  lastFingerState_ = pressed;
  if (released) TryShoot();
}

void RifleShootingController::EngineUpdate() {
  if (cameraController_) cameraController_->Zoom(fovWeapon_, aimingController_->Progress());
}

void RifleShootingController::StartShoot(ShotArgs& shot) {
  HandleShot(shot);
  aimingController_->lockAimDuration = AimDelayAfterShoot();
  Shoot();
}

void BowShootingController::EngineUpdate() {
  RifleShootingController::EngineUpdate();
  if (!aimingController_->IsAiming()) {
    bowDrew_ = false;
    return;
  }
  if (bowDrew_ || !inputModel_->GetPressedTouch()) return;
  PlayerMob()->PlayFx("charge");
  bowDrew_ = true;
}

void BowShootingController::HandleShot(ShotArgs&) { bowDrew_ = false; }

}  // namespace zavudu

#include "gameplay/shooting/dynamic_shooting_controller.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/release_input_observer.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

void DynamicShootingController::OnSetEntry(const RowRef<AimSightEntry>& sight) {
  aimEntryEntry_ = sight;
  lockAimDuration_ = AimDelayAfterShoot();
  if (sight->Continuous) lockAimDuration_ = std::min(lockAimDuration_, Gun().FireRate() - 0.1f);
  fovWeapon_ = Gun().GetStat(GameStats::AimingRange);
  if (fovWeapon_ > 0.001f)
    AddDisposable(
        context->events.Subscribe<EngineUpdateEvent>(this, &DynamicShootingController::Zoom));
  AddDisposable(context->events.Subscribe<EngineFixedUpdateEvent>(
      this, &DynamicShootingController::FixedUpdate));
  if (AutoShoot || sight->Continuous) return;
  releaseInputObserver_ = GetSharedObject<ReleaseInputObserver>();
  AddDisposable(
      releaseInputObserver_->Released.Subscribe(this, &DynamicShootingController::TryShoot));
}

void DynamicShootingController::Zoom() {
  if (cameraController_) cameraController_->Zoom(fovWeapon_, aimingController_->Progress());
}

void DynamicShootingController::FixedUpdate() {
  if (pendingChargeFX_ && aimingController_->FingerState()) {
    PlayerMob()->PlayFx("charge");
    pendingChargeFX_ = false;
  }
  if (aimEntryEntry_ && aimEntryEntry_->Continuous) TryShoot();
}

void DynamicShootingController::StartShoot(ShotArgs&) {
  const bool continuous = aimEntryEntry_ && aimEntryEntry_->Continuous;
  // A queued burst ray that finds the magazine empty holds the aim through the reload.
  aimingController_->lockAimDuration =
      Gun().HasAmmo() || !continuous ? lockAimDuration_ : Gun().ReloadDuration();
  Shoot();
  if (Gun().HasAmmo()) pendingChargeFX_ = true;
}

}  // namespace zavudu

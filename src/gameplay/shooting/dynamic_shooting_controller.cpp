/*
 * Drives a weapon whose firing is described by its sight row. Setting the row computes the aim
 * lock, subscribes the update handlers and, unless firing is automatic, makes the release input
 * and the helpers that the row asks for. Shots arrive through TryShoot, from a release or from the
 * physics step, and StartShoot plays them. The helpers stay null when not asked for, so they are
 * tested before use.
 */
#include "gameplay/shooting/dynamic_shooting_controller.h"

#include <algorithm>

#include "animation/views/mob_view_controller.h"
#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/release_input_observer.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/shooting/alternate_hands_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/machine_gun_drum_controller.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {
namespace {

constexpr float kAttackTransition = 0.1f;

}  // namespace

DynamicShootingController::DynamicShootingController() = default;
DynamicShootingController::~DynamicShootingController() = default;

template <class T>
Ref<T> DynamicShootingController::StartHelper() {
  // The controller takes ownership before Init runs, so the helper is disposed with it. The
  // returned reference does not own the helper.
  const Ref<T> helper = AddDisposable(std::make_unique<T>(*this));
  helper->Init(context);
  return helper;
}

void DynamicShootingController::OnSetEntry(const RowRef<AimSightEntry>& sight) {
  aimEntryEntry_ = sight;
  lockAimDuration_ = AimDelayAfterShoot();
  // A continuous sight holds the aim no longer than 0.1 seconds short of the shot interval: a
  // delay of 0.45 with a `FireRate` of 0.3 gives 0.2.
  if (sight->Continuous) lockAimDuration_ = std::min(lockAimDuration_, Gun().FireRate() - 0.1f);
  fovWeapon_ = Gun().GetStat(GameStats::AimingRange);
  // A weapon without an aiming range skips the per-frame subscription altogether.
  if (fovWeapon_ > 0.001f)
    AddDisposable(
        context->events.Subscribe<EngineUpdateEvent>(this, &DynamicShootingController::Zoom));
  AddDisposable(context->events.Subscribe<AimChangedEvent>(
      this, &DynamicShootingController::HandleAimChanged));
  AddDisposable(context->events.Subscribe<EngineFixedUpdateEvent>(
      this, &DynamicShootingController::FixedUpdate));
  // Automatic fire stops here, with the zoom, aim and physics handlers subscribed but no release
  // input, alternate hands or drum.
  if (AutoShoot) return;
  // A continuous sight needs no release, because FixedUpdate tries a shot at each step.
  if (!sight->Continuous) {
    releaseInputObserver_ = GetSharedObject<ReleaseInputObserver>();
    AddDisposable(
        releaseInputObserver_->Released.Subscribe(this, &DynamicShootingController::TryShoot));
  }
  if (sight->AlternateHands) alternateHandsController_ = StartHelper<AlternateHandsController>();
  if (sight->DrumRotate) drumController_ = StartHelper<MachineGunDrumController>();
}

void DynamicShootingController::Zoom() {
  if (cameraController_) cameraController_->Zoom(fovWeapon_, aimingController_->Progress());
}

void DynamicShootingController::HandleAimChanged() {
  // Lowering the aim cancels a charge effect that has not played yet.
  if (!AimChangedEvent::isAiming) pendingChargeFX_ = false;
  const MobController* mob = PlayerMob().Get();
  MobView* view = mob && mob->ViewController ? mob->ViewController->View() : nullptr;
  if (view) view->TrySetIdle(AimChangedEvent::isAiming ? "aim" : "idle");
}

void DynamicShootingController::FixedUpdate() {
  // The helpers step before the shot attempt, so a hand's attack started below comes after any
  // rest pose asked for in the same step.
  if (alternateHandsController_) alternateHandsController_->TryRest();
  if (drumController_) drumController_->Update(EngineEventInfo::fixedDeltaTime);
  // The flag waits through steps until the finger state is true, then is cleared, so each arming
  // plays the effect once.
  if (pendingChargeFX_ && aimingController_->FingerState()) {
    PlayerMob()->PlayFx(ZavuduGameMainMoments::Charge);
    pendingChargeFX_ = false;
  }
  if (aimEntryEntry_ && aimEntryEntry_->Continuous) TryShoot();
}

void DynamicShootingController::PlayAttack() {
  const auto attack = std::make_shared<AnimationArgs>("attack");
  attack->transitionDuration = kAttackTransition;
  attack->allowIdleFallback = true;
  attack->autoAdjustSpeedByDuration = true;
  attack->allowSlowerSpeed = true;
  PlayAnimation(attack);
}

void DynamicShootingController::StartShoot(ShotArgs&) {
  // Asked for before the alternate hands act, so that the hand's own attack is the later request.
  PlayAttack();
  const bool continuous = aimEntryEntry_ && aimEntryEntry_->Continuous;
  // A queued burst ray that finds the magazine empty holds the aim through the reload.
  aimingController_->lockAimDuration =
      Gun().HasAmmo() || !continuous ? lockAimDuration_ : Gun().ReloadDuration();
  // Must precede Shoot, because it moves the effects anchor to the hand that fires this shot.
  if (alternateHandsController_) alternateHandsController_->Shoot();
  Shoot();
  // Ammo is read again after the shot, so the charge effect is armed only when rounds remain for
  // another.
  if (Gun().HasAmmo()) pendingChargeFX_ = true;
}

void DynamicShootingController::PlayReload() {
  // Otherwise the end of the last shot's attack could bring the idle pose over the reload
  // animation.
  if (alternateHandsController_) alternateHandsController_->ClearAttack();
  ShootingController::PlayReload();
}

}  // namespace zavudu

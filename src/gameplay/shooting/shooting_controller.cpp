/*
 * Gates the player's trigger, casts the shot rays and applies what each shot brings about.
 * `PlayerAutoShot` leads to `TryShoot`, which checks readiness once and fires through
 * `ShootOneRay`; that resolves the hits through the physics controller and passes the shot to the
 * subclass's `StartShoot`. `Shoot` is the separate bookkeeping step for gun, recoil, events and
 * effects, which `ShootOneRay` doesn't perform itself. Burst mode and recoil are cached from the
 * gun's stats and read again whenever the mob's stats are collected.
 */
#include "gameplay/shooting/shooting_controller.h"

#include <algorithm>

#include "animation/views/mob_view_controller.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/ai/fighters_team.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/auto_aiming.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/shooting/zavudu_config.h"
#include "gameplay/states/game_state_manager.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

float ShootingController::AimDelayAfterShoot() const {
  return GetMainGameSettings(*context)->aimDelayAfterShoot;
}

void ShootingController::Initialize() {
  playerMobHolder_ = GetSharedObject<PlayerMobHolder>();
  gameStateManager_ = TryGetSharedObject<GameStateManager>();
  mobsManager_ = GetSharedObject<MobsManager>();
  aimingController_ = GetSharedObject<PlayerAimingController>();
  physicsController_ = GetSharedObject<PhysicsController>();
  cameraController_ = TryGetSharedObject<ShootingCameraController>();
  // Needs the mob holder and the aiming controller, so it comes after both are fetched.
  ReadGunStats();
  // A weapon of the same kind taken during the level keeps this controller but brings its own
  // stats.
  AddDisposable(
      playerMobHolder_->Mob->StatsCollected.Subscribe(this, &ShootingController::ReadGunStats));
  AddDisposable(context->events.Subscribe<PlayerAutoShot>(this, &ShootingController::TryShoot));
  AddDisposable(context->events.Subscribe<AimChangedEvent>(this, &ShootingController::PlayZoomFx));
  // Runs before the first sight is applied, so a subclass can prepare here what its `OnSetEntry`
  // uses.
  OnStart();
  if (const std::shared_ptr<Content> content = context->FindContent())
    SetEntry(content->Get<AimSightEntry>(AimEntryId()));
}

void ShootingController::ReadGunStats() {
  aimingController_->aimingDuration = Gun().AimingDuration();
  burstMode_ = Gun().GetStat(GameStats::BurstSize) > 0;
  // Dropped before the duration check, so changing to a gun without recoil leaves no model behind
  // and `RestartRecoil` does nothing.
  recoilModel_.reset();
  const float recoilDuration = Gun().GetStat(GameStats::RecoilDuration);
  if (recoilDuration <= 0) return;
  recoilModel_ = std::make_unique<RecoilModel>();
  recoilModel_->duration = recoilDuration;
  recoilModel_->range = Gun().GetStat(GameStats::RecoilRange);
  recoilModel_->curve = LoadZavuduConfig()->RecoilCurve;
  recoilModel_->startTime = EngineEventInfo::time;
}

void ShootingController::SetEntry(const RowRef<AimSightEntry>& sight) {
  if (!sight) return;
  // Stored before the event goes out, so a listener that calls `Sight()` gets the new row.
  sight_ = sight;
  context->events.Invoke<AimSightSetEvent>();
  AutoShoot = static_cast<bool>(sight->AutoShoot);
  OnSetEntry(sight);
}

Ref<MobController> ShootingController::PlayerMob() const {
  return Ref<MobController>(playerMobHolder_->Mob.Get());
}

GunModel& ShootingController::Gun() const {
  const std::unique_ptr<GunModel>& gun = playerMobHolder_->Mob->Gun;
  if (!gun) throw std::logic_error("The player's mob has no gun");
  return *gun;
}

bool ShootingController::IsReadyToShoot() const {
  // A level without a game-state manager puts no such limit on shooting.
  if (gameStateManager_ && !gameStateManager_->AllowLooking()) return false;
  if (!aimingController_->IsAiming() || aimingController_->Progress() < 1) return false;
  const GunModel& gun = Gun();
  return gun.HasAmmo() && gun.FireRateProgress() >= 1 && gun.ReloadProgress() >= 1;
}

void ShootingController::TryShoot() {
  if (!IsReadyToShoot() || ZavuduDeveloperSettings::lockAim) return;
  ShootOneRay();
  if (burstMode_) StartBurst();
}

/// The rest of a burst, `BurstFireRate` seconds apart, without checking readiness again, on the
/// game's clock: a burst cut by the options window or the restart dialog waits for the game.
void ShootingController::StartBurst() {
  const int count = static_cast<int>(Gun().GetStat(GameStats::BurstSize));
  const float interval = Gun().GetStat(GameStats::BurstFireRate);
  const Ref<EngineTimerManager> timers = GetSharedObject<EngineTimerManager>();
  // Ray 0 has already been fired by `TryShoot`. A burst size of 3 with a rate of 0.1 sets timers
  // at 0.1 and 0.2 seconds, three rays in all; a size of 1 sets none.
  for (int ray = 1; ray < count; ++ray) {
    timers->SetTimer(interval * static_cast<float>(ray))
        ->SetTimeMode(TimeMode::ScaledTime)
        ->Subscribe(this, &ShootingController::ShootOneRay);
  }
}

engine::Vec2 ShootingController::ScreenCenter() {
  // Half of each dimension: a 1920 by 1080 screen gives (960, 540).
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  return {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
}

std::optional<ShotArgs> ShootingController::GetRay() const {
  const Ref<LevelSceneController> scene = GetSharedObject<LevelSceneController>();
  if (!scene->MainCamera) return std::nullopt;
  const Ref<AutoAiming> autoAiming = TryGetSharedObject<AutoAiming>();
  // An offset from the screen centre, not a position; without auto-aiming it is zero and the ray
  // goes through the centre.
  const engine::Vec2 aimPoint = autoAiming ? autoAiming->aimPoint : engine::Vec2(0, 0);
  return ShotArgs{.originalRay = scene->MainCamera->ScreenPointToRay(ScreenCenter() + aimPoint),
                  .sourceMob = PlayerMob()};
}

void ShootingController::ShootOneRay() {
  std::optional<ShotArgs> shot = GetRay();
  if (!shot) return;
  // `Raycast` fills the hits of this same `shot`, so it must come first: `HandleHeroShot` and
  // `StartShoot` both receive the filled list.
  if (physicsController_->Raycast(*shot)) physicsController_->HandleHeroShot(*shot);
  StartShoot(*shot);
}

void ShootingController::Shoot() {
  Gun().Shoot();
  // Checked after the gun has fired, so the shot that uses the last round is the one that ends the
  // aim.
  if (!Gun().HasAmmo()) aimingController_->SetAllowAiming(false);
  RestartRecoil();
  context->InvokeEventInParents<PlayerShotEvent>();
  context->InvokeEventInParents<PlayerDetectedByEnemies>();
  mobsManager_->DetectPlayer();
  PlayerMob()->PlayFx("contact", fxAnchor.Get());
  // True once per controller, so a controller made for another kind of weapon treats its own first
  // shot as an opening shot again.
  if (!firstShot_) return;
  firstShot_ = false;
  // The player is safe for the team's safe time of aiming after opening fire.
  const Fighter* fighter = PlayerMob()->fighter.get();
  if (fighter && fighter->team) fighter->team->ResetSafeTimer();
}

void ShootingController::RestartRecoil() {
  if (!recoilModel_) return;
  // The start time is renewed before the camera gets the model, so each shot begins the recoil
  // afresh even if the last one hasn't finished.
  recoilModel_->startTime = EngineEventInfo::time;
  if (cameraController_) cameraController_->PlayRecoil(*recoilModel_);
}

void ShootingController::PlayZoomFx() {
  // The event carries its state in a static flag; the effect is for going into aim, not for
  // leaving it.
  if (!AimChangedEvent::isAiming) return;
  if (gameStateManager_ && !gameStateManager_->AllowLooking()) return;
  if (const Ref<MobController> mob = PlayerMob()) mob->PlayFx("zoom");
}

bool ShootingController::PlayAnimation(const AnimationRequest& args, Action callback) {
  // Attached before the view gets the request. If there is no mob or view controller the result is
  // false, though the request already holds the callback.
  if (callback) args->AddCallback(std::move(callback));
  const MobController* mob = playerMobHolder_->Mob.Get();
  return mob && mob->ViewController && mob->ViewController->Play(args);
}

void ShootingController::PlayReload() {
  const auto reload = std::make_shared<AnimationArgs>("reload");
  reload->duration = Gun().ReloadDuration();
  reload->autoAdjustSpeedByDuration = true;
  reload->allowSlowerSpeed = true;
  reload->allowIdleFallback = true;
  // The result is ignored, so the reload effects play even if the view didn't start the animation.
  PlayAnimation(reload);
  PlayerMob()->PlayFx("reload");
}

}  // namespace zavudu

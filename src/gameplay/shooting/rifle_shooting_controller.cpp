/*
 * Fires when the finger lifts: the input manager's update compares the touch state with the last
 * one and calls TryShoot on release, while a separate engine update drives the zoom. Animations
 * follow the aim and reload state, with a reload first lowering the rifle and then playing its own
 * clip. The bow adds a charge effect while a finger draws it and, in HandleShot, sends arrows to
 * the nearest hit; an arrow is owned by the list until its `ended` callback removes it.
 */
#include "gameplay/shooting/rifle_shooting_controller.h"

#include <algorithm>

#include "animation/effects/fx_manager.h"
#include "animation/views/mob_view_controller.h"
#include "core/context/context.h"
#include "core/input/input_manager.h"
#include "core/input/input_model.h"
#include "core/time/engine_events.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "engine/animator/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_fx_utils.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/projectile.h"
#include "tables/battle/effect_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {
namespace {

/// How long the hero takes to lower the rifle when the animator has no "ExitAim".
constexpr float kExitAimFallback = 0.3f;
constexpr float kReloadTransition = 0.3f;

}  // namespace

void RifleShootingController::OnStart() {
  inputManager_ = GetSharedObject<InputManager>();
  inputModel_ = GetSharedObject<InputModel>();
  AddDisposable(
      inputManager_->Updated.Subscribe(this, &RifleShootingController::HandleInputUpdated));
  fovWeapon_ = Gun().GetStat(GameStats::AimingRange);
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, [this] { EngineUpdate(); }));
  AddDisposable(
      context->events.Subscribe<AimChangedEvent>(this, &RifleShootingController::SetAimingState));
}

/// Runs before the aiming controller's frame step, which would drop the aim on the same release.
void RifleShootingController::HandleInputUpdated() {
  // A finger that is up, down, down, up on four updates fires on the fourth. The last state starts
  // as up, so the first update cannot fire.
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

AnimationRequest RifleShootingController::ExitAim() const {
  const auto exit = std::make_shared<AnimationArgs>("ExitAim");
  exit->allowIdleFallback = true;
  return exit;
}

void RifleShootingController::SetAimingState() {
  // While the gun reloads, the end of an aim plays nothing here, since PlayReload asks for ExitAim
  // itself.
  if (AimChangedEvent::isAiming) {
    PlayAnimation(std::make_shared<AnimationArgs>("EnterAim"));
  } else if (!Gun().IsReloading()) {
    PlayAnimation(ExitAim());
  }
}

void RifleShootingController::PlayReload() {
  // The same callback serves both paths: after ExitAim when that animation can be played, or after
  // 0.3 seconds when it cannot. The reload effect does not wait for either.
  const Action reload(this, &RifleShootingController::PlayReloadAfterExitAim);
  if (!PlayAnimation(ExitAim(), reload))
    GetSharedObject<EngineTimerManager>()
        ->SetTimer(kExitAimFallback)
        ->SetTimeMode(TimeMode::ScaledTime)
        ->Subscribe(reload);
  PlayerMob()->PlayFx(ZavuduGameMainMoments::Reload);
}

void RifleShootingController::PlayReloadAfterExitAim() {
  // The reload may have ended while the rifle was coming down, and the clip would then play for
  // nothing.
  if (!Gun().IsReloading()) return;
  const auto reload = std::make_shared<AnimationArgs>("reload");
  reload->duration = Gun().ReloadDuration();
  reload->autoAdjustSpeedByDuration = true;
  reload->allowSlowerSpeed = true;
  reload->transitionDuration = kReloadTransition;
  reload->allowIdleFallback = true;
  PlayAnimation(reload);
}

void RifleShootingController::OnPlayDeath() {
  const MobController* mob = PlayerMob().Get();
  MobView* view = mob && mob->ViewController ? mob->ViewController->View() : nullptr;
  if (!view || !view->Instance()) return;
  // The animator goes off before the bodies are freed, since a running one would keep posing the
  // bones against physics.
  if (view->Animator()) view->Animator()->SetEnabled(false);
  for (engine::Rigidbody* body : view->Instance()->GetComponentsInChildren<engine::Rigidbody>())
    body->SetKinematic(false);
}

BowShootingController::BowShootingController() = default;
BowShootingController::~BowShootingController() = default;

void BowShootingController::EngineUpdate() {
  RifleShootingController::EngineUpdate();
  if (!aimingController_->IsAiming()) {
    bowDrew_ = false;
    return;
  }
  // The charge effect plays once per draw: the flag holds until the aim ends or a shot clears it,
  // and after a shot a finger must be down again.
  if (bowDrew_ || !inputModel_->GetPressedTouch()) return;
  PlayerMob()->PlayFx(ZavuduGameMainMoments::Charge);
  bowDrew_ = true;
}

/// The arrow only shows the shot, which was resolved when the string was released.
void BowShootingController::HandleShot(ShotArgs& shot) {
  bowDrew_ = false;
  if (shot.raycastHits.empty()) return;
  const Ref<FXManager> effects = TryGetSharedObject<FXManager>();
  MobController& mob = *PlayerMob();
  const float speed = Gun().GetStat(GameStats::ProjectileSpeed);
  // With a speed of 0 the arrow would not arrive and would stay in the list. Leaving the arrow out
  // does not change the shot.
  if (!effects || speed <= 0 || !mob.Instance()) return;
  const engine::RaycastHit& hit = shot.raycastHits.front();
  MobFxUtils::HandleEffects(ZavuduGameMainMoments::Projectile, mob.Entry, mob.Items,
                            [&](const EffectsEntry& effect) {
                              FXController* fx = effects->TryGetFX(effect.Id);
                              if (fx) Launch(*fx, mob.Instance()->Position(), hit);
                            });
}

void BowShootingController::Launch(FXController& fx, engine::Vec3 from,
                                   const engine::RaycastHit& hit) {
  // The list holds pointers, so `arrow` stays valid for the callback when the vector grows.
  auto& arrow = *arrows_.emplace_back(std::make_unique<Projectile>(context, fx));
  arrow.from = from;
  arrow.to = hit.point;
  arrow.speed = Gun().GetStat(GameStats::ProjectileSpeed);
  arrow.wasHit = true;
  arrow.raycastHit = hit;
  arrow.ended = Action(this, [this, &arrow] { Forget(arrow); });
  arrow.Play();
}

void BowShootingController::Forget(Projectile& arrow) {
  const auto found = std::find_if(arrows_.begin(), arrows_.end(),
                                  [&](const auto& each) { return each.get() == &arrow; });
  if (found == arrows_.end()) return;
  // Reached from within the arrow's own Step, so the arrow goes to Retire instead of being
  // destroyed by the erase; the erased slot is already empty.
  Retire(std::move(*found));
  arrows_.erase(found);
}

}  // namespace zavudu

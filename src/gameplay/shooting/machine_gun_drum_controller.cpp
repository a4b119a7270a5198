/*
 * Spins a gatling's drum a little at each physics step, by an angle that follows the aim's
 * progress. The drum is looked up when first needed, as the weapon's view may come later than this
 * controller.
 */
#include "gameplay/shooting/machine_gun_drum_controller.h"

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"

namespace zavudu {
namespace {

/// Degrees per second at full aim for each second between shots.
constexpr float kDrumSpeed = 2000;

}  // namespace

MachineGunDrumController::MachineGunDrumController(ShootingController& shootingController)
    : shootingController_(shootingController) {}

void MachineGunDrumController::Initialize() {
  aimingController_ = GetSharedObject<PlayerAimingController>();
}

engine::SceneObject* MachineGunDrumController::FindDrum() {
  // A found drum is kept; until then the search is repeated at each step.
  if (drum_) return drum_.Get();
  const MobController* mob = shootingController_.PlayerMob().Get();
  if (!mob || !mob->RightWeapon) return nullptr;
  drum_ = mob->RightWeapon->Find("drum");
  return drum_.Get();
}

void MachineGunDrumController::Update(float deltaTime) {
  engine::SceneObject* drum = FindDrum();
  if (!drum) return;
  // At full aim, a step of 0.02 and a `FireRate` of 0.1 give 4 degrees, or 200 per second.
  drumRotateSpeed_ =
      aimingController_->Progress() * deltaTime * shootingController_.Gun().FireRate() * kDrumSpeed;
  // The step multiplies on the right, so it turns about the drum's own axis.
  drum->SetLocalRotation(drum->LocalRotation() * engine::FromEuler({drumRotateSpeed_, 0, 0}));
}

}  // namespace zavudu

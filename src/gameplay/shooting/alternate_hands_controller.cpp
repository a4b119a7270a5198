/*
 * Alternates attack animations and the effects anchor between two hands, and picks the pose
 * between shots. The request held in `shootAnimArgs_` marks an attack in flight: while it is set,
 * aim changes leave the animation alone. The attack's end clears it and picks a pose from the
 * current aim. The owner calls for each shot, clears the attack before a reload, and steps the
 * rest check.
 */
#include "gameplay/shooting/alternate_hands_controller.h"

#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"

namespace zavudu {
namespace {

constexpr float kAttackTransition = 0.1f;
constexpr float kIdleTransition = 0.3f;

}  // namespace

AlternateHandsController::AlternateHandsController(ShootingController& shootingController)
    : shootingController_(shootingController) {}

void AlternateHandsController::Initialize() {
  aimingController_ = GetSharedObject<PlayerAimingController>();
  AddDisposable(context->events.Subscribe<AimChangedEvent>(
      this, &AlternateHandsController::HandleAimChanged));
}

void AlternateHandsController::Shoot() {
  // The previous attack's callback must go first, or its late end would clear the new request and
  // bring the idle pose over the new attack.
  ClearAttack();
  shootAnimArgs_ = std::make_shared<AnimationArgs>(rightHand_ ? "attackRight" : "attackLeft");
  shootAnimArgs_->transitionDuration = kAttackTransition;
  shootingController_.PlayAnimation(shootAnimArgs_,
                                    {this, &AlternateHandsController::HandleAttackEnded});
  const Ref<MobController> mob = shootingController_.PlayerMob();
  // Set before the hand flips, so animation and effects use the same hand: the first shot is
  // right, the second left.
  shootingController_.fxAnchor = rightHand_ ? mob->RightWeapon : mob->LeftWeapon;
  rightHand_ = !rightHand_;
}

void AlternateHandsController::ClearAttack() {
  if (!shootAnimArgs_) return;
  // Resetting our pointer alone would leave the callback on arguments that the animation side may
  // still hold.
  shootAnimArgs_->RemoveCallback({this, &AlternateHandsController::HandleAttackEnded});
  shootAnimArgs_.reset();
}

void AlternateHandsController::HandleAttackEnded() {
  // Cleared before the pose is chosen, so later aim changes reach the pose again.
  shootAnimArgs_.reset();
  PlayIdlePose();
}

void AlternateHandsController::PlayIdlePose() {
  const bool aiming = aimingController_->IsAiming();
  const auto pose = std::make_shared<AnimationArgs>(aiming ? "aim" : "idle");
  pose->transitionDuration = aiming ? shootingController_.Gun().AimingDuration() : kIdleTransition;
  // The pose asked for again goes on rather than starting over.
  pose->dormant = true;
  shootingController_.PlayAnimation(pose);
}

void AlternateHandsController::HandleAimChanged() {
  // A change during an attack is not lost, since HandleAttackEnded reads the aim afresh.
  if (!shootAnimArgs_) PlayIdlePose();
}

// Acts on the change from not resting to resting. A reload makes `resting_` false, so its end with
// the aim down brings back "idle", even though ClearAttack dropped the callback that would have
// done so.
void AlternateHandsController::TryRest() {
  const bool rest =
      shootingController_.Gun().ReloadProgress() >= 1 && !aimingController_->IsAiming();
  // The pose is asked for as the rest begins; asking each step would only repeat it.
  if (rest && !resting_) PlayIdlePose();
  resting_ = rest;
}

}  // namespace zavudu

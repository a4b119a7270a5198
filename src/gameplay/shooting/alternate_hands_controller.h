#pragma once

#include "animation/requests/animation_args.h"
#include "core/context/context_instance.h"

namespace zavudu {

class PlayerAimingController;
class ShootingController;

/// Twin guns fired from the right hand and the left in turn: each shot plays the hand's attack
/// and puts the shooting controller's muzzle effects on that hand's weapon. Between shots the hero
/// holds the aim pose, or rests once the reload is over. Made and owned by the shooting controller,
/// which outlives it.
class AlternateHandsController final : public SharedObjectWithDisposeFlagCheck {
 public:
  explicit AlternateHandsController(ShootingController& shootingController);

  /// Plays the next hand's attack, then the idle pose.
  void Shoot();
  /// Drops the attack in flight, so that its end no longer brings back the idle pose.
  void ClearAttack();
  /// Each physics step: the idle pose as soon as the reload is over and the player is not aiming.
  void TryRest();

  bool RightHand() const { return rightHand_; }

 protected:
  void Initialize() override;

 private:
  void HandleAimChanged();
  void HandleAttackEnded();
  /// "aim" over the aiming time while aiming, else "idle".
  void PlayIdlePose();

  Ref<PlayerAimingController> aimingController_;
  ShootingController& shootingController_;
  bool rightHand_ = true;
  AnimationRequest shootAnimArgs_;
  /// The last physics step found the reload over and the aim down.
  bool resting_ = false;
};

}  // namespace zavudu

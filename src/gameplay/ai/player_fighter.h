#pragma once

#include "core/events/subscription.h"
#include "gameplay/ai/fighter.h"

namespace zavudu {

class PlayerAimingController;
class ShootingCameraController;

/// The player's fighter: in cover whenever not aiming, and safe for its team's "safe_time" of
/// aiming after each hit once the enemies have found it.
class PlayerFighter final : public Fighter {
 public:
  using Fighter::Fighter;
  ~PlayerFighter() override;

  bool InCover() const override;
  /// The camera while aiming; else a metre above the mob's view.
  engine::Vec3 GetPosition() const override;
  void PlayerDetected();
  void UpdateSafeTimer();

 protected:
  void OnInit() override;

 private:
  Ref<PlayerAimingController> aimingController_;
  Ref<ShootingCameraController> cameraController_;
  std::unique_ptr<FightersTeam> ownTeam_;
  Subscription detection_;
  Subscription aim_;
  bool playerDetected_ = false;
};

}  // namespace zavudu

#pragma once

#include "core/context/context_instance.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

class PlayerAimingController;
class ShootingController;

/// Turns the barrels of the player's gatling, the object "drum" under his right weapon, while the
/// aim comes up and is held. Made and owned by the shooting controller, which outlives it.
class MachineGunDrumController final : public SharedObjectWithDisposeFlagCheck {
 public:
  explicit MachineGunDrumController(ShootingController& shootingController);

  /// One physics step: turns the drum about its local x axis by aim progress x step time x
  /// `FireRate` x 2000 degrees. Nothing while the view has no drum.
  void Update(float deltaTime);

  /// Degrees applied by the last step.
  float DrumRotateSpeed() const { return drumRotateSpeed_; }

 protected:
  void Initialize() override;

 private:
  engine::SceneObject* FindDrum();

  float drumRotateSpeed_ = 0;
  Ref<PlayerAimingController> aimingController_;
  ShootingController& shootingController_;
  Ref<engine::SceneObject> drum_;
};

}  // namespace zavudu

#pragma once

#include "core/context/context_instance.h"
#include "gameplay/shooting/shot_args.h"

namespace engine {
class Collider;
}

namespace zavudu {

class MobsManager;
class PhysicsController;
class ShootingController;

/// Fires sights that shoot by themselves: each frame it casts the shot ray, and once it has rested
/// on a live mob or an explosive prop for `autoShootDelay` seconds it asks for a shot every frame.
class AutoRaycaster : public SharedObjectWithDisposeFlagCheck {
 public:
  /// The nearest hit is a live mob or an explosive prop.
  bool CheckRaycast(ShotArgs& shot);
  bool CheckMob(const engine::Collider& collider) const;
  bool CheckExplosiveObject(const engine::Collider& collider) const;
  /// Raises `PlayerAutoShot` when the aim has rested long enough.
  void TryAutoShoot();

  /// Set by the city builder, which then writes `Success` itself.
  bool manualMode = false;
  bool autoShoot = false;
  bool Success = false;
  /// Seconds.
  float autoShootDelay = 0;

 protected:
  void Initialize() override;

 private:
  void EngineUpdate();

  Ref<PhysicsController> physicsController_;
  Ref<MobsManager> mobsManager_;
  float successMoment_ = 0;
};

}  // namespace zavudu

#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "engine/physics/physics.h"
#include "gameplay/shooting/projectile.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

class AudioManager;
class EnemyMobController;
class FXManager;
class MobController;
struct DamageArgs;

/// The layer "Enemy Raycast": the walls and cover of a scene that stop enemy bullets.
inline constexpr int kEnemyRaycastLayer = 9;

/// Fires the enemies' shots as projectiles towards a jittered point near their enemy; a shot
/// becomes a damage request when it arrives. A level service.
class EnemyShootingController final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// From the right or the left weapon. A mob without an enemy does not fire.
  void Shoot(EnemyMobController& mob, bool rightHand);
  /// Within 0.5 of the enemy; about 1 off when the enemy is in cover. The mob must have an enemy.
  static engine::Vec3 GetRandomPosition(const MobController& mob);
  void ProjectileCollisionHandler(Projectile& projectile, const DamageArgs& damage);

  /// A developer method: the first enemy with a Damage stat hits the player for `damage`.
  void ShootPlayer(float damage);

  size_t FlyingProjectiles() const { return projectiles_.size(); }
  /// The shots in flight, the oldest first.
  const std::vector<std::unique_ptr<Projectile>>& Flying() const { return projectiles_; }

 protected:
  void Initialize() override;

 private:
  /// One projectile for each "projectile" effect of the mob; the first carries the damage.
  void Launch(EnemyMobController& mob, engine::SceneObject& root, engine::Vec3 to, bool wasHit,
              const DamageArgs& damage, const engine::RaycastHit& hit);
  void Forget(Projectile& projectile);

  Ref<FXManager> fxManager_;
  Ref<AudioManager> audioManager_;
  int obstacleLayer_ = 1 << kEnemyRaycastLayer;
  std::vector<std::unique_ptr<Projectile>> projectiles_;
};

}  // namespace zavudu

#pragma once

#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

/// A mob that fights the player: health bar, fighter, AI started by the mobs manager, ragdoll death.
class EnemyMobController : public MobController {
 public:
  EnemyMobController(Ref<Context> context, MobSpawnData spawnData);
  ~EnemyMobController() override;

  void Dispose() override;

 protected:
  void OnMobViewLoaded() override;
  void OnDamage(const DamageArgs& args) override;

 private:
  void UpdateAggro();
  void BecomeRagdoll();

  Subscription aggroUpdate_;
};

}  // namespace zavudu

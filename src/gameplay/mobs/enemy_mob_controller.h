#pragma once

#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

class AiController;

/// A mob that fights the player: health bar, fighter, AI started by the mobs manager, ragdoll
/// death.
class EnemyMobController : public MobController {
 public:
  EnemyMobController(Ref<Context> context, MobSpawnData spawnData);
  ~EnemyMobController() override;

  void Dispose() override;

 protected:
  void OnMobViewLoaded() override;
  void OnDamage(const DamageArgs& args) override;
  void OnStart() override;
  void OnStop() override;

 private:
  void UpdateAggro();
  void BecomeRagdoll();
  /// Fades the rim light and the glow of the body, one second after death.
  void DimBody();
  void CreateAi();

  Subscription aggroUpdate_;
  std::unique_ptr<AiController> ai_;
};

}  // namespace zavudu

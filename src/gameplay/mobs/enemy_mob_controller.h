#pragma once

#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

class HpBarComponent;

/// A mob that fights the player: health bar, fighter, AI started by the mobs manager, ragdoll death.
class EnemyMobController : public MobController {
 public:
  EnemyMobController(Ref<Context> context, MobSpawnData spawnData);
  ~EnemyMobController() override;

  int32_t DefaultEntryId() const override { return 1; }
  void Dispose() override;

  std::unique_ptr<HpBarComponent> hpBarComponent;

 protected:
  void OnMobViewLoaded() override;
  void OnStart() override;
  void OnStop() override;
  void OnDamage(const DamageArgs& args) override;

 private:
  void UpdateAggro();
  void HandleAnimationEvent(const std::string& name);
  void BecomeRagdoll();
  void DimBody();

  Subscription animationEvents_;
};

}  // namespace zavudu

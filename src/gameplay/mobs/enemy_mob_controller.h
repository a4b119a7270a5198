#pragma once

#include <string>

#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

class AiController;
class HpBarComponent;

/// A mob that fights the player: health bar, fighter, AI started by the mobs manager, ragdoll
/// death.
class EnemyMobController : public MobController {
 public:
  EnemyMobController(Ref<Context> context, MobSpawnData spawnData);
  ~EnemyMobController() override;

  void Dispose() override;

  /// Null once disposed.
  HpBarComponent* HpBar() const { return hpBarComponent_.get(); }

 protected:
  void OnMobViewLoaded() override;
  void OnDamage(const DamageArgs& args) override;
  /// The health bar, unchanged, and words over the head that say what took the hit.
  void ShowAbsorbedHit(const DamageArgs& args) override;
  void OnStart() override;
  void OnStop() override;

 private:
  void UpdateAggro();
  /// A shielded shot knocks the hat off, which reads as what took it: "Crown off!". A blast leaves
  /// the hat on, so it reads "Shield!", as a bare head's shield does.
  std::string AbsorbedHitWords(const DamageArgs& args) const;
  void BecomeRagdoll();
  /// Fades the rim light and the glow of the body, one second after death.
  void DimBody();
  /// Made once the view has loaded, and enabled by `OnStart`.
  void CreateAi();
  void SubscribeAnimationEvents();
  /// "contact" and "contactRight" fire from the right hand, "contactLeft" from the left.
  void HandleAnimationEvent(const std::string& name);

  std::unique_ptr<HpBarComponent> hpBarComponent_;
  Subscription aggroUpdate_;
  Subscription animationEvents_;
  std::unique_ptr<AiController> ai_;
};

}  // namespace zavudu

#pragma once

#include "gameplay/mobs/player_mob_controller.h"

namespace zavudu {

/// The player in a first-person scene ("pistols", "pistols_selective"): hung on the camera rig.
/// Its eyes are mob 9's whoever plays, so in the hero line it stands for a hero of another row,
/// whose health it keeps.
class FPPlayerMobController final : public PlayerMobController {
 public:
  FPPlayerMobController(Ref<Context> context, MobSpawnData spawnData);

  /// The hero seen through; its own row while none is set.
  int32_t HeroId() const override { return hero_ != 0 ? hero_ : Entry.Id(); }
  void SetHero(int32_t hero) { hero_ = hero; }

 protected:
  void AssignSpawnPoint() override;
  void OnMobViewLoaded() override;
  void OnDamage(const DamageArgs& args) override;

 private:
  int32_t hero_ = 0;
};

}  // namespace zavudu

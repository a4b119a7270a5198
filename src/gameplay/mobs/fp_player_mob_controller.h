#pragma once

#include "gameplay/mobs/player_mob_controller.h"

namespace zavudu {

/// The player in a first-person scene ("pistols", "pistols_selective"): hung on the camera rig.
class FPPlayerMobController final : public PlayerMobController {
 public:
  FPPlayerMobController(Ref<Context> context, MobSpawnData spawnData);

 protected:
  void AssignSpawnPoint() override;
  void OnMobViewLoaded() override;
  void OnDamage(const DamageArgs& args) override;
};

}  // namespace zavudu

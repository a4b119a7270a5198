#pragma once

#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

class AiController;

/// A critter (mob type 4): wanders, has no fighter, and vanishes when killed.
class ChickenMobController final : public MobController {
 public:
  ChickenMobController(Ref<Context> context, MobSpawnData spawnData);
  ~ChickenMobController() override;

 protected:
  void OnMobViewLoaded() override;
  void OnDamage(const DamageArgs& args) override;

 private:
  std::unique_ptr<AiController> ai_;
};

}  // namespace zavudu

#pragma once

#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

/// A critter (mob type 4): wanders, has no fighter, and vanishes when killed.
class ChickenMobController final : public MobController {
 public:
  using MobController::MobController;

 protected:
  void OnMobViewLoaded() override;
  void OnDamage(const DamageArgs& args) override;
};

}  // namespace zavudu

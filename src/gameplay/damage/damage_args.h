#pragma once

#include <memory>

#include "core/ownership.h"

namespace zavudu {

class MobController;
class StatsHolder;

/// One damage request: filled by whoever detected the hit, completed by the damage manager.
struct DamageArgs {
  Ref<MobController> targetMob;
  /// The shooter; none for explosions.
  Ref<MobController> sourceMob;
  /// What sets the damage: the shooter's stats, or the exploding item's.
  std::shared_ptr<StatsHolder> sourceStats;
  /// The head or the hat was hit.
  bool headShot = false;
  bool explosion = false;
  /// Set by the manager: the hit killed a mob at full health.
  bool instantKill = false;
  /// Set by the requester: this source cannot hurt the target now (cover, safe time).
  bool heroMiss = false;
  /// Set by the manager: the damage applied, before rounding of the health.
  float damage = 0;
};

}  // namespace zavudu

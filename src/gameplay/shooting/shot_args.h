#pragma once

#include <vector>

#include "core/ownership.h"
#include "engine/physics/physics.h"

namespace zavudu {

class MobController;

/// One shot ray and what it met.
struct ShotArgs {
  /// World space.
  engine::Ray originalRay;
  /// The shooter: the player mob for the player's shots.
  Ref<MobController> sourceMob;
  /// Nearest first; filled by `PhysicsController::Raycast`.
  std::vector<engine::RaycastHit> raycastHits;
};

}  // namespace zavudu

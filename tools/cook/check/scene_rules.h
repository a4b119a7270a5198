#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// How far from the origin a level's navigation mesh, its player and its targets may be.
inline constexpr float kNavMeshReach = 50;
inline constexpr float kTargetReach = 100;

/// Names what would make a level scene of a biome bundle quietly unplayable: no navigation mesh
/// near the origin, no Player point, a missing view anchor, a run-to-point stand without its own
/// views, no sky or sun, a target too far off, a plain enemy that is not on the Neutral side, or a
/// city building's level that cannot play "build" as it appears.
void CheckLevelScenes(CookedData& data);

}  // namespace zavudu::cook

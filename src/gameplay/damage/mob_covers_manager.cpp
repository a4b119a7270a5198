/*
 * Searches all the stored covers one by one for the point nearest to a position.
 */
#include "gameplay/damage/mob_covers_manager.h"

#include <glm/geometric.hpp>

namespace zavudu {

std::optional<engine::Vec3> MobCoversManager::GetCoverFor(engine::Vec3 position) const {
  std::optional<engine::Vec3> best;
  float bestDistance = 0;
  for (const Cover& cover : covers_) {
    const float distance = glm::distance(cover.position, position);
    // `bestDistance` means nothing until a first cover is taken, so `best` is tested before it.
    if (best && distance >= bestDistance) continue;
    best = cover.position;
    bestDistance = distance;
  }
  return best;
}

}  // namespace zavudu

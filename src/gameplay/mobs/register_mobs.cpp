#include "gameplay/mobs/register_mobs.h"

#include "engine/scene/component_catalog.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_config.h"

namespace zavudu {

int32_t MapPoint::PreviewMode() const {
  if (PointType == MapPointType::Player) return 1;
  return PointType == MapPointType::EnemySpawner ? 2 : 0;
}

void RegisterMobComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<MapPoint, MobConfig>();
}

}  // namespace zavudu

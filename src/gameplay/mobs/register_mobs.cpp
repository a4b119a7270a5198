/*
 * Fills two registries that the caller hands in: one takes the developer switches and the debug
 * methods, the other the scene component types. The switches go in as addresses of static fields,
 * so a value set through the registry is what the battle code reads, with no settings object
 * between them. The preview number of a map point is worked out here too.
 */
#include "gameplay/mobs/register_mobs.h"

#include "core/developer/debug_method.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/mobs/hp_billboard.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_color_configurator.h"
#include "gameplay/mobs/mob_config.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_stats_collector.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/outcome/win_lose_status_tracker.h"

namespace zavudu {

// A player point gives 1, an enemy spawner 2, and every other type, an exit for one, 0.
int32_t MapPoint::PreviewMode() const {
  if (PointType == MapPointType::Player) return 1;
  return PointType == MapPointType::EnemySpawner ? 2 : 0;
}

void RegisterMobs(TypeRegistry& registry) {
  using Zavudu = ZavuduDeveloperSettings;
  // The text keys do not follow a renamed field, so the two have to be kept in step by hand.
  registry.AddSwitches("ZavuduDeveloperSettings", {{"loadTemplates", &Zavudu::loadTemplates},
                                                   {"logRaycast", &Zavudu::logRaycast},
                                                   {"hiRezShadows", &Zavudu::hiRezShadows},
                                                   {"skipBioms", &Zavudu::skipBioms},
                                                   {"megaDamage", &Zavudu::megaDamage},
                                                   {"oneAmmo", &Zavudu::oneAmmo},
                                                   {"lockAim", &Zavudu::lockAim},
                                                   {"microDamage", &Zavudu::microDamage},
                                                   {"noSafeTime", &Zavudu::noSafeTime},
                                                   {"fastSpawn", &Zavudu::fastSpawn}});
  AddDebugMethod(registry, "MobsManager.ReportMobStats", &MobsManager::ReportMobStats);
  AddDebugMethod(registry, "MobsManager.AddDamageToAll", &MobsManager::AddDamageToAll,
                 {"value", "random"});
  AddDebugMethod(registry, "WinLoseStatusTracker.Continue", &WinLoseStatusTracker::Continue,
                 {"resetPlayer"});
  AddDebugMethod(registry, "PlayerMobHolder.EquipOnMobDebug", &PlayerMobHolder::EquipOnMobDebug,
                 {"itemId"});
  // Bound to the wrapper, because `UpdateHero` also takes an action, which the argument list here
  // has no name for; the wrapper leaves it null.
  AddDebugMethod(registry, "PlayerMobHolder.UpdateHero", &PlayerMobHolder::UpdateHeroDebug,
                 {"heroId"});
  // No configurer changes a mob's stats; the collector still asks for them.
  registry.Mark<IMobStatsConfigurer>();
}

void RegisterMobComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<MapPoint, MobConfig, HPBillboardHierarchy, MobColorConfigurator>();
}

}  // namespace zavudu

/*
 * Registers what runs inside a level: the contracts provider, the kill reward trackers, the
 * per-level objects, developer methods and the behaviour tree tasks. Nothing is created here;
 * other code looks the entries up by base type and key, as `LevelGameState` does for providers and
 * `LevelLoadingGameState` for level context objects.
 */
#include "core/developer/debug_method.h"
#include "core/registry/type_registry.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/rewards/mob_kill_rewards_tracker.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/scene/object_references.h"
#include "gameplay/states/end_states.h"
#include "gameplay/states/flow_states.h"
#include "gameplay/states/player_loading_game_state.h"
#include "gameplay/states/register_states.h"
#include "gameplay/states/sound_states.h"
#include "gameplay/stats/mob_stats_scaler_controller.h"

namespace zavudu {

void RegisterLevelFlow(TypeRegistry& registry) {
  // The id is the number of the level type, which `LevelGameState` compares as text when it picks
  // a provider; without this entry a contract would be played with the test provider.
  registry.Add<LevelsProvider, ContractLevelsProvider>(
      {.id = static_cast<int>(GameStateEnum::Contract)});
  registry.Add<MobKillRewardsTracker, KillBonusRewardsTracker>({.id = 3});
  // By name, so that a lookup by reward type passes the plain tracker over.
  registry.Add<MobKillRewardsTracker, MobKillRewardsTracker>();
  registry.Add<ExecutorAddon, MarloExecutorAddon>();
  registry.Add<IPluginLoader, MarloPluginLoader>();
  // `CreateLevelContextObjects` walks these entries in registry order, so the order of these lines
  // is also the order of creation: `MarloLevelBridge` is added before `HeroTryController`, for
  // example. Each new level context gets its own set.
  registry.Add<ILevelContextObject, MarloLevelBridge>();
  registry.Add<ILevelContextObject, MarloLevelStatisticsSender>();
  registry.Add<ILevelContextObject, HeroTryController>();
  registry.Add<ILevelContextObject, ObjectsReferencesHolder>();
  registry.Add<ILevelContextObject, ZavuduSoundBridge>();
  registry.Add<ILevelContextObject, MobStatsScalerController>();
  // The name is a plain string apart from the method pointer, so renaming the method in code
  // doesn't change the name it is registered under.
  AddDebugMethod(registry, "LevelSceneController.ToggleParticles",
                 &LevelSceneController::ToggleParticles);
  AddDebugMethod(registry, "LevelSceneController.ToggleColliders",
                 &LevelSceneController::ToggleColliders);
  AddDebugMethod(registry, "LevelSceneController.ToggleFog", &LevelSceneController::ToggleFog);
  AddDebugMethod(registry, "ObjectsReferencesHolder.ResetObjectReferences",
                 &ObjectsReferencesHolder::ResetObjectReferences);
  const auto zavudu = DebugMethodCategory::Zavudu;
  // The empty braces stand where parameter names go, since these methods are registered with none;
  // the last argument adds a display name and a category.
  AddDebugMethod(registry, "ContractLevelsProvider.DebugGenerationContracts",
                 &ContractLevelsProvider::DebugGenerationContracts, {},
                 {.name = "Generate Contracts", .category = zavudu});
  AddDebugMethod(registry, "ContractLevelsProvider.DebugUnrestrictedContracts",
                 &ContractLevelsProvider::DebugUnrestrictedContracts, {},
                 {.name = "Toggle unrestricted contracts", .category = zavudu});
  AddDebugMethod(registry, "LevelsProvider.OnAdminUpdateDebugRandom",
                 &LevelsProvider::OnAdminUpdateDebugRandom, {},
                 {.name = "Update level's random", .category = zavudu});
}

// A tree can use a task only once its type is in the catalog, so a new in-level task must be added
// here. `PlayerLoadingGameState` belongs to this group because it needs level services, while the
// level loading tasks are added by `RegisterStateComponents`.
void RegisterLevelFlowTasks(engine::BehaviourCatalog& trees) {
  trees.Add<ShootingAimGameState, WeaponReloadingGameState, SlowMotionGameState>();
  trees.Add<KillCounterGameState, SpawnNextWaveGameState, StopMobs, SetHudState>();
  trees.Add<SetAllowAimTask, ContractsSelectionGameState, SendLevelCompleteStatisticsGameState>();
  trees.Add<PlayerLoadingGameState, WinGameState, DefeatGameState, PlayerKillGameState>();
  trees.Add<MoveObjectGameState, PlaySoundState, StopMusicState>();
}

}  // namespace zavudu

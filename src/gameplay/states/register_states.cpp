/*
 * Registers the part of the game flow that exists before a level has services: the campaign and
 * test providers, the main settings, and the tree variable types and tasks for start-up, contexts
 * and level loading. `RegisterStates` fills the type registry and `RegisterStateComponents` the
 * engine catalogs; both only record types for later use.
 */
#include "gameplay/states/register_states.h"

#include "core/context/context.h"
#include "core/developer/debug_method.h"
#include "core/registry/type_registry.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/level_model.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/settings/main_game_settings.h"
#include "gameplay/states/context_holder_component.h"
#include "gameplay/states/context_states.h"
#include "gameplay/states/game_state_conditions.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/level_loading_game_state.h"
#include "gameplay/states/startup_states.h"

namespace zavudu {
namespace {

/// The console's form of `CampaignLevelsProvider::SetLevelsComplete`.
void SetLevelsComplete(int32_t target) {
  // Looks the context up on each call, since "Permanent" can be rebuilt while the game runs; with
  // no root or no such context the command throws before any progress is touched.
  const Ref<Context> permanent =
      Context::root ? Context::root->TryFindContext("Permanent") : nullptr;
  if (!permanent) throw std::runtime_error("The game has not started");
  CampaignLevelsProvider::SetLevelsComplete(*permanent, target);
}

}  // namespace

void RegisterStates(TypeRegistry& registry) {
  registry.Add<LevelsProvider, CampaignLevelsProvider>(
      {.id = static_cast<int>(GameStateEnum::Campaign)});
  // Has no level type id, so a search by type number passes it over;
  // `LevelGameState::BindProvider` names this class directly as its fallback.
  registry.Add<LevelsProvider, TestLevelsProvider>();
  registry.Add<SettingsItem, ZavuduGameMainSettingsEntry>();
  registry.Add<ExecutorAddon, LevelModelAddon>();
  // Goes through the local function because the provider's own method also needs a context, which
  // a console command can't supply; only `target` is left as a parameter.
  AddDebugMethod(registry, "CampaignLevelsProvider.SetLevelsComplete", &SetLevelsComplete,
                 {"target"});
}

void RegisterStateComponents(engine::ComponentCatalog& components,
                             engine::BehaviourCatalog& trees) {
  components.Add<ContextHolderComponent>();
  // Registers each type under the name given as a string; the compare and set tasks below work on
  // variables of these types.
  trees.AddVariableType<LevelProgress>("LevelProgress");
  trees.AddVariableType<GameStateEnum>("GameStateEnum");
  trees.AddVariableType<EndScreenType>("EndScreenType");
  trees.AddVariableType<LogicFlag>("LogicFlag");
  trees.Add<CompareLevelProgress, CompareLevelType, CompareEndScreenType, CompareLogicFlag>();
  trees.Add<SetLevelProgress, SetLevelType, SetEndScreenType, SetNewHudState>();
  trees.Add<LoadingGameState, ReloadPermanentState, SetSplashScreen, BlackScreenGameState>();
  trees.Add<GameLockedState>();
  trees.Add<CreateContextGameState, ClearContextGameState>();
  trees.Add<LevelGameState, LevelLoadingGameState, LevelStartGameState>();
}

}  // namespace zavudu

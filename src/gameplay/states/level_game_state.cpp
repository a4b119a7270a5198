/*
 * Points a context at the levels provider that fits the current level type and lets
 * `SetLevelEvent` change that type. `Start` binds the provider first and then resolves it through
 * the `LevelsProvider` alias, so the level it logs comes from the provider just chosen.
 */
#include "gameplay/states/level_game_state.h"

#include "core/registry/assembly_scanner.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"

namespace zavudu {

namespace {

/// The provider registered for that level type; none for a type without one.
const RegisteredType* FindProviderType(const Context& context, GameStateEnum type) {
  const std::string key = std::to_string(static_cast<int32_t>(type));
  for (const RegisteredType& registered :
       context.assemblyScanner->TypesFor(typeid(LevelsProvider))) {
    if (registered.key == key) return &registered;
  }
  return nullptr;
}

}  // namespace

void LevelGameState::BindProvider(Context& context, GameStateEnum type) {
  // The old alias goes first, so a type without a registered provider ends on the test provider
  // and not on the one bound for the previous level.
  context.shared.RemoveAlias<LevelsProvider>();
  if (const RegisteredType* registered = FindProviderType(context, type)) {
    context.shared.AddAlias<LevelsProvider>(registered->service);
  } else {
    context.shared.AddAlias<TestLevelsProvider, LevelsProvider>();
  }
}

void LevelGameState::Start() {
  gameStateManager_ = context_->GetSharedObject<GameStateManager>();
  if (const RegisteredType* contracts = FindProviderType(*context_, GameStateEnum::Contract)) {
    // Resolved under its own type whatever the level type is, so the contracts provider is
    // requested even when the alias goes to another one.
    context_->GetSharedObject(contracts->service);
  }
  BindProvider(*context_, levelType_.Value());
  const Ref<LevelsProvider> provider = context_->GetSharedObject<LevelsProvider>();
  const LevelArgs level = provider->GetActualLevel();
  Log::Info("Level {0} has started", provider->GetNumberTitle(level, "_"));
  if (!setLevel_) {
    setLevel_ = context_->events.Subscribe<SetLevelEvent>(this, &LevelGameState::HandleSetLevel);
  }
}

void LevelGameState::HandleSetLevel() {
  if (gameStateManager_) gameStateManager_->SetLevelType(SetLevelEvent::levelArgs.type);
}

}  // namespace zavudu

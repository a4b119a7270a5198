#include "gameplay/states/level_game_state.h"

#include "core/registry/assembly_scanner.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"

namespace zavudu {

void LevelGameState::BindProvider(Context& context, GameStateEnum type) {
  context.shared.RemoveAlias<LevelsProvider>();
  const std::string key = std::to_string(static_cast<int32_t>(type));
  for (const RegisteredType& registered :
       context.assemblyScanner->Types().TypesOf(typeid(LevelsProvider))) {
    if (registered.key == key) {
      context.shared.AddAlias<LevelsProvider>(registered.service);
      return;
    }
  }
  context.shared.AddAlias<TestLevelsProvider, LevelsProvider>();
}

void LevelGameState::Start() {
  gameStateManager_ = context_->GetSharedObject<GameStateManager>();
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

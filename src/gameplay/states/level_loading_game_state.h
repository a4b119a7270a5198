#pragma once

#include <memory>

#include "gameplay/states/game_state_base.h"
#include "gameplay/states/level_context.h"

namespace zavudu {

class LevelsProvider;
class UIManager;

/// Fills the level context with the level's services and screens and loads its scene; it waits
/// until the scene has loaded, then sets the moment-1 HUD state and raises `SceneLoadedEvent` on
/// the level context and all its parents.
class LevelLoadingGameState final : public GameStateBase {
 private:
  void Start() override;
  void RegisterItemUnlockProgress();
  void CreateLevelContextObjects();
  void HandleSceneLoaded();
  void ApplySceneLoadedHud();

  std::unique_ptr<ILevelWiring> wiring_;
  Ref<LevelsProvider> levelsProvider_;
  Ref<UIManager> uiManager_;
  LevelArgs levelArgs_;
};

/// Starts the mobs and the level's music; succeeds at once.
class LevelStartGameState final : public GameStateBase {
 private:
  void Start() override;
};

}  // namespace zavudu

#pragma once

#include <memory>

#include "gameplay/states/game_state_base.h"
#include "gameplay/states/level_context.h"

namespace zavudu {

class LevelsProvider;
class UIManager;

/// Fills the level context with the level's services and screens and loads its scene; it waits
/// until the scene has loaded, then sets the moment-1 HUD state (and the header's starting state),
/// starts the scene's ambient loop and raises `SceneLoadedEvent` on the level context and all its
/// parents.
class LevelLoadingGameState final : public GameStateBase {
 private:
  void Start() override;
  void RegisterItemUnlockProgress();
  void CreateLevelContextObjects();
  void HandleSceneLoaded();
  void ApplySceneLoadedHud();
  void PlayAmbient();

  std::unique_ptr<ILevelWiring> wiring_;
  Ref<LevelsProvider> levelsProvider_;
  Ref<UIManager> uiManager_;
  LevelArgs levelArgs_;
};

/// Starts the mobs, raises `LevelStartedGlobalEvent`, plays the main-menu music (2) with a
/// 1-second transition and presents the offers due at level start; succeeds at once.
class LevelStartGameState final : public GameStateBase {
 private:
  void Start() override;
};

}  // namespace zavudu

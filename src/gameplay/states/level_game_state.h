#pragma once

#include "core/context/disposable.h"
#include "gameplay/states/game_state_base.h"
#include "gameplay/states/game_state_variables.h"

namespace zavudu {

class GameStateManager;

/// Binds the levels provider of "levelType" under `LevelsProvider` in its context (the test
/// provider for a type without one), and turns each `SetLevelEvent` into a new level type. It
/// subscribes once, however many levels it starts, since its context outlives them.
class LevelGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("levelType", levelType_); }

  /// The provider of `type` bound in `context`, replacing the alias only.
  static void BindProvider(Context& context, GameStateEnum type);

 private:
  void Start() override;
  void HandleSetLevel();

  SharedLevelTypeVariable levelType_;
  Ref<GameStateManager> gameStateManager_;
  Subscription setLevel_;
};

}  // namespace zavudu

#pragma once

#include "engine/behaviour/variables.h"
#include "gameplay/states/game_state_enums.h"

// The typed shared variables of the game's trees. Each converts from a plain value into a constant.

namespace zavudu {

using SharedLevelProgressVariable = engine::SharedVariable<LevelProgress>;
using SharedLevelTypeVariable = engine::SharedVariable<GameStateEnum>;
using SharedEndScreenTypeVariable = engine::SharedVariable<EndScreenType>;
/// Holds a HUD-state id; any number, named or not.
using SharedHudStateVariable = engine::SharedVariable<int>;
using LogicFlagVariable = engine::SharedVariable<LogicFlag>;

/// The names that the game-state tree must declare, with these types.
struct GameStateVariables {
  static constexpr const char* Progress = "progress";
  static constexpr const char* LevelType = "levelType";
  static constexpr const char* EndType = "endType";
  static constexpr const char* HasAmmo = "hasAmmo";
  /// Globals of every tree: set when enemies detect the player, cleared by the manager.
  static constexpr const char* PlayerDetected = "PlayerDetected";
  static constexpr const char* Player = "Player";
};

}  // namespace zavudu

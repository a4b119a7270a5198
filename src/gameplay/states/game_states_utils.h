#pragma once

#include <cstdint>

#include "tables/levels/game_state_tables.h"

namespace zavudu {

class Context;

/// Moments of a level that the HUD rows name.
struct GameStateMoment {
  enum : int32_t { Any = 0, SceneLoaded = 1, Playing = 3 };
};

/// The HUD row for a kind of level at a moment, from "game_state_hud_state" in table order: the
/// kind's own row for the moment, else a row of any kind for the moment, else the kind's own row
/// for any moment. Empty when none matches or the context has no content.
RowRef<GameStateHudStateEntry> GetHudFromGameState(const Context& context,
                                                   const GameStateEntry& state, int32_t moment);

}  // namespace zavudu

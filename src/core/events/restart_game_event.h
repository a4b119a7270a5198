#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// Raised on the root's bus to build "Permanent" afresh: its content is loaded again and the game
/// starts over from the save. Start-up answers it; whatever raises it is disposed with the old
/// "Permanent" before the raise returns.
struct RestartGameGlobalEvent : GlobalEvent {};

/// Raised on the root's bus as the game-state tree passes from one level to the next, the point at
/// which building "Permanent" afresh costs the player no play; before the tree's check for newer
/// content.
struct BetweenLevelsGlobalEvent : GlobalEvent {};

}  // namespace zavudu

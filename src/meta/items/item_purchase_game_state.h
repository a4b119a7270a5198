#pragma once

#include "gameplay/states/game_state_base.h"

namespace zavudu {

/// The item-purchase state, for game-state trees that name it. It adds nothing to its base, so it
/// succeeds at once; the item purchase window opens among the windows that follow a won level.
class ItemPurchaseGameState final : public GameStateBase {};

}  // namespace zavudu

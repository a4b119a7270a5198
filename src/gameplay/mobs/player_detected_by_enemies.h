#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// The player has given himself away: the first shot, an explosion, or the city's mobs waking.
/// Raised in the level context and its parents.
struct PlayerDetectedByEnemies : GlobalEvent {};

}  // namespace zavudu

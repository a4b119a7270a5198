#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// Raised on the root's bus to build "Permanent" afresh: its content is loaded again and the game
/// starts over from the save. Start-up answers it; whatever raises it is disposed with the old
/// "Permanent" before the raise returns.
struct RestartGameGlobalEvent : GlobalEvent {};

}  // namespace zavudu

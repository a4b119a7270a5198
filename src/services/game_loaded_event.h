#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// The content, the save and every after-deploy step are in.
struct GameLoadedGlobalEvent : GlobalEvent {};

}  // namespace zavudu

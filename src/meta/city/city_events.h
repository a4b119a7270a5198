#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// The train stands ready at the station; raised on the root and all its children.
struct TrainArrivedGlobalEvent : GlobalEvent {};

}  // namespace zavudu

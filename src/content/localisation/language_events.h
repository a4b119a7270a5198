#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// The player has chosen another language than the one in use; raised on the root context. Start-up
/// takes it and builds "Permanent" again in that language.
struct LanguageChosen : GlobalEvent {};

}  // namespace zavudu

#pragma once

#include <string_view>

#include "core/ownership.h"

namespace engine {
class Button;
}

namespace zavudu::drive {

/// The close button of a window that follows a won level (the new item's, or an invitation), when
/// one shows and a finger reaches it; empty otherwise. Closing it plays the next level.
Ref<engine::Button> LevelEndWindowClose();

/// What the window after a won level is ("new item", "for sale", "for an ad", "invite"), or empty.
std::string_view LevelEndWindowKind();

}  // namespace zavudu::drive

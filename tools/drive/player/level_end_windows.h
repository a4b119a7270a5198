#pragma once

#include "core/ownership.h"

namespace engine {
class Button;
}

namespace zavudu::drive {

/// The close button of a window that follows a won level (the new item's, or an invitation), when
/// one shows and a finger reaches it; empty otherwise. Closing it plays the next level.
Ref<engine::Button> LevelEndWindowClose();

}  // namespace zavudu::drive

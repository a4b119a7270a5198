#pragma once

#include "core/context/context.h"

namespace zavudu {

/// A dialog shown over the battle owns the pointers: while it is up no finger turns the camera,
/// aims or shoots underneath, and a finger already down is let go. `owned` false gives them back.
void OwnPointers(Context& context, bool owned);

}  // namespace zavudu

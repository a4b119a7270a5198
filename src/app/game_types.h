#pragma once

#include "core/registry/type_registry.h"

// All that the game finds by name. The game and the cooker both start from these two.

namespace zavudu {

/// Every folder's types, in the order in which their users must see them.
TypeRegistry MakeGameRegistry();

/// Tells the running engine the game's components and behaviour-tree tasks, and the settings demo
/// the types that it starts its own game with.
void RegisterGameComponents();

}  // namespace zavudu

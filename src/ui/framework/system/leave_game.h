#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace zavudu {

/// The back key at the game's root: the first press says that a second one leaves the game, and a
/// second press within two seconds leaves it, as a phone's home screen would be reached. The hint
/// waits at `at`, in world units of the system canvas, where the screen keeps room for it over
/// nothing that the player needs then; unset, at the foot of the screen, or at the first free
/// notice place where the foot has buttons.
void LeaveOnSecondPress(std::optional<engine::Vec2> at = std::nullopt);

}  // namespace zavudu

#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// A shot of the player has been fired.
struct PlayerShotEvent : GlobalEvent {};
/// Fire now if ready; raised by the auto raycaster while its ray rests on a target.
struct PlayerAutoShot : GlobalEvent {};
/// An enemy has fired a shot; raised in the level context.
struct EnemyShotEvent : GlobalEvent {};
/// An explosion is happening.
struct ExplosionGlobalEvent : GlobalEvent {};

}  // namespace zavudu

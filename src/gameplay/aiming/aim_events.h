#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// The player's aim went on or off; `isAiming` holds the new state while it is raised.
struct AimChangedEvent : GlobalEvent {
  static inline bool isAiming = false;
};

/// The weapon in hand has a new sight, which `ShootingController::Sight` holds; the scope's
/// screens follow it.
struct AimSightSetEvent : GlobalEvent {};

}  // namespace zavudu

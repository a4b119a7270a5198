#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// A ticket ad button was tapped with no ticket left. A listener that shows something else in
/// place of the ad sets `breakLogic`, and the button then shows no ad this time.
struct AdsButtonWithNoTicketsGlobalEvent : GlobalEvent {
  static inline bool breakLogic = false;
};

}  // namespace zavudu

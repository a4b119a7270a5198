#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// Raised when a HUD state has been applied.
struct HudStateChanged : GlobalEvent {
  static inline int32_t current = 0;
  /// What analytics calls the state; may be empty.
  static inline std::string statName;
};

}  // namespace zavudu

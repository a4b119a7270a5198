#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

/// Raised on the level context, its descendants and its ancestors when the subscription state is
/// published.
struct SubscriptionChangedGlobalEvent : GlobalEvent {
  static inline bool isSubscribed = false;
};

}  // namespace zavudu

#pragma once

#include "core/errors/exception_args.h"
#include "core/events/global_events_controller.h"

namespace zavudu {

/// Raised for each report that the exceptions manager has processed, on its context's bus and on
/// those of its ancestors.
struct ExceptionGlobalEvent : GlobalEvent {
  static inline ExceptionArgs args;
};

}  // namespace zavudu

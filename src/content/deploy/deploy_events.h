#pragma once

#include <string>

#include "core/events/global_events_controller.h"
#include "core/ownership.h"

namespace zavudu {

/// The content store of "Permanent" has been filled; not yet bound.
struct DeployDeserialized : LoggedGlobalEvent {};
/// The content is bound and ready.
struct DeployLoaded : LoggedGlobalEvent {};

/// The load chain has stopped short of the content: it could not fetch or read the content file,
/// or the servers hold the game back. The player is to be told `message` and offered `retry`,
/// which runs the chain again, or, for a tester during a maintenance, goes on into the game.
struct DeployLoadStopped : LoggedGlobalEvent {
  static inline std::string title;
  static inline std::string message;
  /// The label of the button that calls `retry`, which says what it does.
  static inline std::string retryText;
  static inline Action retry;
  /// The store page of the newer client that the servers require, which the player is offered
  /// beside `retry` under `updateText`; empty for any other stop.
  static inline std::string updateUrl;
  static inline std::string updateText;
};

}  // namespace zavudu

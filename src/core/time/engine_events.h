#pragma once

#include "core/events/global_events_controller.h"

namespace zavudu {

// Raised on the bus of each context that has an `EngineUpdateEventController`.

/// Once a frame.
struct EngineUpdateEvent : GlobalEvent {};
/// Once a physics step.
struct EngineFixedUpdateEvent : GlobalEvent {};
/// Once a frame, after all updates and animation.
struct EngineLateUpdateEvent : GlobalEvent {};

struct HasFocusChanged : GlobalEvent {
  static inline bool hasFocus = false;
};
struct IsPlayingChanged : GlobalEvent {
  /// False when the application is paused.
  static inline bool isPlaying = false;
};
struct ApplicationQuit : GlobalEvent {};

/// The frame clock that the game reads in place of the engine's, in seconds. The root's
/// `EngineEventController` writes it in each update.
struct EngineEventInfo {
  static inline float deltaTime = 0;
  static inline float fixedDeltaTime = 0;
  static inline float unscaledDeltaTime = 0;
  static inline float time = 0;
  static inline float unscaledTime = 0;
  static inline float realtimeSinceStartup = 0;
  /// The clock is both playing and focused.
  static inline bool HasFocus = false;
  static inline bool IsPlaying = false;
};

}  // namespace zavudu

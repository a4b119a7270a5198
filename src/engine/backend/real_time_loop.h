#pragma once

#include "engine/backend/window.h"

namespace engine {

/// From now on SIGTERM and SIGINT make `RunInRealTime` quit in good order. The same signal again
/// ends the process at once. Call it first, so that a signal during start-up is not lost.
void QuitOnSignals();

/// Runs frames at the engine's target rate, and none while it is paused, until the window is
/// closed, a signal comes or the game asks to quit. Raises `Quitting` before it returns.
void RunInRealTime(Engine& engine, Window& window);

}  // namespace engine

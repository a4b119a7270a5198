/*
 * Compares the screen with the last known size in each frame update and raises an event when
 * either side differs.
 */
#include "core/time/engine_screen_size_tracker.h"

#include "core/time/engine_events.h"
#include "engine/loop/engine.h"

namespace zavudu {

void EngineScreenSizeTracker::Initialize() {
  context->events.Subscribe<EngineUpdateEvent>(this, &EngineScreenSizeTracker::Check);
}

void EngineScreenSizeTracker::Check() {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  if (screen.width == width_ && screen.height == height_) return;
  // Both copies are written before the event, so its handlers read the new size from either.
  ScreenSizeChangedEvent::Width = width_ = screen.width;
  ScreenSizeChangedEvent::Height = height_ = screen.height;
  context->events.Invoke<ScreenSizeChangedEvent>();
}

}  // namespace zavudu

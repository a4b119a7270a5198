/*
 * Joins an unseen window and a GL device into the screen that the running engine draws on.
 */
#include "engine/backend/offscreen_display.h"

namespace engine {

OffscreenDisplay::OffscreenDisplay(ScreenSize size, std::optional<GlQuality> quality)
    : window_({.size = size, .offscreen = true}), device_(quality) {
  Engine::Current().SetScreen(size);
  Get<Graphics>().Attach(&device_);
}

void OffscreenDisplay::SetDrawing(bool drawing) { Get<Graphics>().SetDrawingFrames(drawing); }

Image OffscreenDisplay::Capture() {
  // Captures even while drawing is switched off, then restores the earlier setting.
  const bool wasDrawing = Get<Graphics>().IsDrawing();
  SetDrawing(true);
  Get<Graphics>().DrawFrame();
  SetDrawing(wasDrawing);
  return device_.Screenshot();
}

}  // namespace engine

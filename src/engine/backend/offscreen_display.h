#pragma once

#include "engine/backend/gl_device.h"
#include "engine/backend/window.h"

namespace engine {

/// A screen in memory, for tools and tests. While it lives, the running engine has its size and
/// draws every frame into it.
class OffscreenDisplay {
 public:
  /// Throws std::runtime_error when there is no usable driver.
  explicit OffscreenDisplay(ScreenSize size, std::optional<GlQuality> quality = GlQuality::Fine);

  /// Stops or resumes the drawing of frames, which is slow without a GPU. Cameras that draw into
  /// textures on request still do.
  void SetDrawing(bool drawing);
  /// Draws the scene as it stands, without a step of the game, and answers the picture.
  Image Capture();

 private:
  Window window_;
  GlDevice device_;
};

}  // namespace engine

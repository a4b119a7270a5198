#pragma once

#include "engine/backend/offscreen_display.h"
#include "support/engine/engine_test.h"

namespace engine::testing {

/// An `EngineTest` with a screen in memory. Frames are drawn only by `Draw`, unless the test calls
/// `display_.SetDrawing(true)`.
class DrawingTest : public EngineTest {
 protected:
  explicit DrawingTest(ScreenSize size = {270, 480}, GlQuality quality = GlQuality::Fine);

  /// Draws the scene as it stands. When the variable ZAVUDU_SHOTS names a folder, the picture is
  /// saved there too, under the test's name.
  void Draw();
  /// Whether the last picture has that colour at a screen point, within `tolerance` of 255.
  ::testing::AssertionResult Shows(Vec2 point, Color32 color, int tolerance = 12) const;
  Color32 PixelAt(Vec2 point) const;

  OffscreenDisplay display_;

 private:
  Image picture_;
  int pictureCount_ = 0;
};

}  // namespace engine::testing

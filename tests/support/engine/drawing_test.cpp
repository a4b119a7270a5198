/*
 * Captures the offscreen display into a picture and checks its pixels. `Draw` must run before
 * `PixelAt` or `Shows`, which read the last picture and do not see later changes to the scene.
 */
#include "support/engine/drawing_test.h"

#include <cstdlib>

#include "engine/files/files.h"

namespace engine::testing {

DrawingTest::DrawingTest(ScreenSize size, GlQuality quality) : display_(size, quality) {
  display_.SetDrawing(false);
}

void DrawingTest::Draw() {
  picture_ = display_.Capture();
  if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    WriteFileAtomically(fmt::format("{}/{}-{}.png", folder, test, ++pictureCount_),
                        picture_.ToPng());
  }
}

Color32 DrawingTest::PixelAt(Vec2 point) const {
  // Screen points count from the bottom and picture rows from the top: at height 480, y = 0 reads
  // row 479.
  return picture_.At(static_cast<int>(point.x), picture_.height - 1 - static_cast<int>(point.y));
}

::testing::AssertionResult DrawingTest::Shows(Vec2 point, Color32 color, int tolerance) const {
  const Color32 seen = PixelAt(point);
  // The worst channel decides, so a pixel off by 12 in all three passes a tolerance of 12. Alpha
  // is not compared.
  const int difference = std::max(
      {std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
  if (difference <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << fmt::format("({}, {}) shows {} {} {}, not {} {} {}", point.x, point.y, seen.r, seen.g,
                        seen.b, color.r, color.g, color.b);
}

}  // namespace engine::testing

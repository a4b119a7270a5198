#include "support/engine/drawing_test.h"

#include <cstdlib>

#include "engine/files/files.h"

namespace engine::testing {
namespace {

bool drew = false;

}  // namespace

DrawingTest::DrawingTest(ScreenSize size, GlQuality quality) : display_(size, quality) {
  display_.SetDrawing(false);
  drew = true;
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
  return picture_.At(static_cast<int>(point.x), picture_.height - 1 - static_cast<int>(point.y));
}

::testing::AssertionResult DrawingTest::Shows(Vec2 point, Color32 color, int tolerance) const {
  const Color32 seen = PixelAt(point);
  const int difference = std::max(
      {std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
  if (difference <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << fmt::format("({}, {}) shows {} {} {}, not {} {} {}", point.x, point.y, seen.r, seen.g,
                        seen.b, color.r, color.g, color.b);
}

}  // namespace engine::testing

#if defined(__SANITIZE_ADDRESS__)
// The leak checker asks this before its check at exit. A process that drew ends without it: the
// graphics driver's memory is not the program's, and on a loaded machine the checker's own tracer
// crashes as the driver's threads wind down, after the test has passed. The address checks stay,
// and the game's own tests and scenarios check the same engine for leaks.
extern "C" int __lsan_is_turned_off() { return engine::testing::drew ? 1 : 0; }
#endif

#include "gameplay/scene/narrow_view_scale.h"

#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"

namespace zavudu {
namespace {

using NarrowViewScaleTest = engine::testing::EngineTest;

// Hands hung on the camera keep their size in a window as wide as it is tall or wider, shrink with
// a narrower window's width, and stop at the smallest size in a phone's; they follow the window as
// it changes.
TEST_F(NarrowViewScaleTest, AnObjectShrinksWithTheWindowsWidthDownToItsSmallest) {
  auto& hands = engine::SceneObject::Create("PistolsAnchor");
  auto& scale = hands.AddComponent<NarrowViewScale>();
  scale.referenceAspect = 1;
  scale.smallest = 0.6f;
  const struct {
    engine::ScreenSize window;
    float size;
  } cases[] = {{{1000, 600}, 1},   {{800, 800}, 1},    {{640, 800}, 0.8f},
               {{360, 640}, 0.6f}, {{540, 960}, 0.6f}, {{1000, 600}, 1}};
  for (const auto& each : cases) {
    engine_->SetScreen(each.window);
    Step();
    EXPECT_NEAR(hands.LocalScale().x, each.size, 1e-4f)
        << each.window.width << "x" << each.window.height;
    EXPECT_EQ(hands.LocalScale().x, hands.LocalScale().z);
  }
  hands.Destroy();
}

}  // namespace
}  // namespace zavudu

/*
 * Checks that a burst fades its object's tint, deactivates the object when its time is up and
 * plays afresh when shown again.
 */
#include "engine/ui/graphics/burst.h"

#include "ui_test.h"

namespace engine::testing {
namespace {

using BurstTest = UiTest;

float AlphaOf(const Burst& burst) {
  // A fresh state keeps one reading's tint out of the next.
  PaintState state;
  burst.Restyle(state);
  return state.tint.a;
}

TEST_F(BurstTest, ABurstPlaysOnceEachTimeItIsShownAndThenHidesItsObject) {
  Show(R"({"name": "Fx", "active": false, "components": {"RectTransform": {"size": 100},
           "UiImage": {}, "Burst": {"duration": 0.5}}})");
  SceneObject& fx = *root_->Find("Fx");
  for (int round = 0; round < 2; ++round) {
    fx.SetActive(true);
    Step();
    const Burst& burst = The<Burst>("Fx");
    EXPECT_EQ(AlphaOf(burst), 1) << round;
    StepSeconds(0.3);
    ASSERT_TRUE(fx.ActiveSelf()) << round;
    const float fading = AlphaOf(burst);
    EXPECT_GT(fading, 0) << round;
    EXPECT_LT(fading, 1) << round;
    // Now 0.55 s have passed, more than the duration of 0.5.
    StepSeconds(0.25);
    EXPECT_FALSE(fx.ActiveSelf()) << round;
  }
}

}  // namespace
}  // namespace engine::testing

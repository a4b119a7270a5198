/*
 * Pins down the conventions of the maths helpers with small known answers: rotation order and
 * handedness, rounding, smoothing, curves and hex colours.
 */
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "support/engine/near.h"

namespace engine {
namespace {

using testing::Near;

TEST(MathTest, EulerAnglesFollowTheConventions) {
  EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
  // Shows the order of turns, z then x then y: right goes to up, up to forward, and forward back
  // to right.
  EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
  EXPECT_TRUE(Near(ToEuler(FromEuler({-20, -130, 45})), {340, 230, 45}));
  EXPECT_TRUE(Near(ToEuler(LookRotation({1, 0, 1})), {0, 45, 0}));
  // Opposite directions have a zero cross product, so the axis has to be chosen some other way.
  EXPECT_TRUE(Near(FromToRotation(kUp, -kUp) * kUp, -kUp));
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
}

TEST(MathTest, RoundingGoesToEvenAndSaturates) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  // This is one more than an int32 can hold.
  EXPECT_EQ(RoundToInt(2147483648.0), INT32_MAX);
  EXPECT_EQ(TruncateToInt64(-1e30), INT64_MIN);
  EXPECT_EQ(FloorToInt(std::nan("")), 0);
}

TEST(MathTest, SmoothDampArrivesWithoutOvershooting) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 120; ++frame) {
    value = SmoothDamp(value, 10, velocity, 0.2f, 1.0f / 60);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(MathTest, CurvesInterpolateAndHoldTheirEnds) {
  const Curve line = Curve::Polyline({{0, 0}, {2, 4}, {3, 0}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 2);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 0);
  // Two plain keys are joined by a smooth curve, not a line: 3 * 0.25² - 2 * 0.25³ = 0.15625.
  EXPECT_FLOAT_EQ(Curve({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

TEST(MathTest, ColoursReadFromHex) {
  EXPECT_EQ(Color::FromHex("#f00"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Color::FromHex("#00FF0000"), (Color{0, 1, 0, 0}));
  EXPECT_FALSE(Color::FromHex("#12345g"));
}

}  // namespace
}  // namespace engine

/*
 * Pins down how time turns into progress for a plain interval and for recoil, including intervals
 * of no length.
 */
#include "gameplay/shooting/timing.h"

#include <gtest/gtest.h>

#include "gameplay/shooting/recoil_model.h"

namespace zavudu {
namespace {

TEST(TimingTest, ProgressReadsReadyWhenFreshAndClampsOtherwise) {
  EXPECT_EQ(Timing{}.Progress(5), 1);
  EXPECT_EQ((Timing{2, 2}.Progress(5)), 0);
  // At 11 the interval is (11 - 10) / (12 - 10) = 0.5 done.
  const Timing interval{10, 12};
  EXPECT_EQ(interval.Progress(9), 0);
  EXPECT_EQ(interval.Progress(11), 0.5f);
  EXPECT_EQ(interval.Progress(13), 1);
}

TEST(RecoilModelTest, KicksAlongItsCurveOverItsDuration) {
  RecoilModel recoil{.range = 4,
                     .curve = engine::Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}),
                     .startTime = 1,
                     .duration = 0.5f};
  // A quarter second into a half-second kick the straight curve gives 0.5, times the range 4 is 2.
  EXPECT_NEAR(recoil.Value(1.25f), 2, 1e-4);
  EXPECT_EQ(recoil.Progress(3), 1);
  recoil.duration = 0;
  EXPECT_EQ(recoil.Progress(3), 0);
}

}  // namespace
}  // namespace zavudu

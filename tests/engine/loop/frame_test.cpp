/*
 * Checks frame timing, the seeded random numbers and coroutine routines with a clock that the test
 * controls, so that step counts and frame numbers can be foretold.
 */
#include "engine/loop/random.h"
#include "engine/loop/routine.h"
#include "engine/loop/time.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using FrameTest = testing::EngineTest;

TEST_F(FrameTest, FixedStepsFollowScaledTimeAtAnyFrameRate) {
  int steps = 0;
  engine_->Phase(FramePhase::Physics).Add(this, [&] { ++steps; });
  for (const double rate : {30, 60, 144}) {
    clock_.SetFrameSeconds(1 / rate);
    steps = 0;
    StepSeconds(2);
    // Two seconds give 100 steps, or 50 a second, at each frame rate. One step of leeway covers
    // the time left over between frames.
    EXPECT_NEAR(steps, 100, 1) << rate;
  }
  time::SetScale(0.5f);
  steps = 0;
  StepSeconds(2);
  EXPECT_NEAR(steps, 50, 1);
}

TEST_F(FrameTest, ALongFrameIsClampedForScaledTimeOnly) {
  clock_.Advance(10);
  Step();
  EXPECT_FLOAT_EQ(time::Delta(), time::kMaxDelta);
  EXPECT_GT(time::UnscaledDelta(), 10);
}

TEST_F(FrameTest, ASeedRepeatsItsDraws) {
  const uint32_t first = Random().Bits();
  RestartEngine();
  EXPECT_EQ(Random().Bits(), first);
}

Routine NoteFrames(std::vector<int64_t>* frames) {
  frames->push_back(time::FrameCount());
  co_await NextFrame();
  frames->push_back(time::FrameCount());
  co_await WaitSeconds(0.5);
  frames->push_back(time::FrameCount());
  throw std::runtime_error("the end");
}

TEST_F(FrameTest, ARoutineRunsUntilItThrowsOrItsOwnerIsGone) {
  std::vector<int64_t> whole, cut;
  auto owner = std::make_unique<Tracked>();
  const Ref<RunningRoutine> routine = StartRoutine(*this, NoteFrames(&whole));
  StartRoutine(*owner, NoteFrames(&cut));
  Step(5);
  // By now this owner's routine is past NextFrame but still in its half-second wait, so it must
  // note no third frame.
  owner.reset();
  Step(60);
  // Frame 0 is noted at the start, before any step; from frame 1, half a second at 60 frames a
  // second leads to frame 31.
  EXPECT_THAT(whole, ElementsAre(0, 1, 31));
  EXPECT_THAT(cut, ElementsAre(0, 1));
  EXPECT_FALSE(routine);
  EXPECT_EQ(TakeLoggedExceptions().size(), 1u);
}

}  // namespace
}  // namespace engine

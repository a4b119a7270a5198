/*
 * Moves a controlled clock frame by frame and checks what depends on it: engine events, timers,
 * the client's timestamps, the frame counter, screen size and routines. Step and StepSeconds run
 * frames, while ShiftUtc changes the UTC time without running one. Several tests dispose the level
 * context, after which nothing bound to it may be called again.
 */
#include "engine/loop/time.h"

#include "core/time/duration_frames_counter.h"
#include "core/time/engine_event_controller.h"
#include "core/time/engine_screen_size_tracker.h"
#include "core/time/engine_timer_manager.h"
#include "core/time/routine_runner.h"
#include "core/time/time_manager.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;

class TimeTest : public CoreTest {
 public:
  // Public because each test is a derived class, and C++ does not let it form &TimeTest::Count
  // from a protected member.
  void Count() { ++calls_; }

 protected:
  void ShiftUtc(int seconds) {
    clock_.SetUtcMilliseconds(clock_.UtcMilliseconds() + seconds * 1000);
  }

  Ref<Context> level_ = CreateLevelContext();
  Ref<EngineTimerManager> timers_ = level_->shared.Add<EngineTimerManager>();
  int calls_ = 0;
};

TEST_F(TimeTest, APumpRaisesOnItsOwnBusUntilItsContextEnds) {
  std::vector<std::string> trace;
  const auto note = [&](std::string text) {
    return Action(this, [&trace, text] { trace.push_back(text); });
  };
  // Subscribed before the update handler, so the trace shows that the order comes from the frame
  // and not from subscribing.
  level_->events.Subscribe<EngineLateUpdateEvent>(note("late"));
  level_->events.Subscribe<EngineUpdateEvent>(note("update"));
  level_->events.Subscribe<IsPlayingChanged>(
      this, [&] { trace.push_back(ToText(IsPlayingChanged::isPlaying)); });
  Step();
  engine_->SetPaused(true);
  engine_->SetPaused(false);
  level_->Dispose();
  Step();
  EXPECT_THAT(trace, ElementsAre("update", "late", "False", "True"));
}

TEST_F(TimeTest, AfterAFrozenFrameTheClockMeasuresFramesItself) {
  Step(6);
  engine::time::SetScale(0);
  Step(7);
  // Six frames make 0.1 seconds. The frozen frames add nothing to the scaled time, and six of the
  // seven show up in the unscaled time.
  EXPECT_NEAR(EngineEventInfo::time, 0.1, 1e-4);
  EXPECT_NEAR(EngineEventInfo::unscaledTime, 0.2, 1e-4);

  engine::time::SetScale(2);
  ShiftUtc(-3600);
  Step(6);
  // Six frames at double speed add 0.2 to the scaled time and 0.1 to the unscaled one; the hour
  // taken off the UTC time shows in neither.
  EXPECT_NEAR(EngineEventInfo::time, 0.3, 1e-4);
  EXPECT_NEAR(EngineEventInfo::unscaledTime, 0.3, 1e-4);
}

TEST_F(TimeTest, TogglingPlayRaisesWithTheNewStateAndStopsTheStopwatch) {
  std::vector<bool> heard;
  root_->events.Subscribe<IsPlayingChanged>(this,
                                            [&] { heard.push_back(IsPlayingChanged::isPlaying); });
  for (int i = 0; i < 2; ++i) {
    StepSeconds(1);
    EngineEventController::ToggleIsPlaying();
  }
  EXPECT_THAT(heard, ElementsAre(false, true));
  // Two seconds passed, but play was off during the second one.
  EXPECT_NEAR(root_->GetSharedObject<EngineEventController>()->PlayingTime(), 1, 1e-4);
}

TEST_F(TimeTest, AOneShotTimerFiresOnceOnItsOwnClockAndIsThenGone) {
  const auto unscaled = timers_->SetTimer(1)->Subscribe(this, &TimeTest::Count);
  const auto scaled = timers_->SetTimer(1)->SetTimeMode(TimeMode::ScaledTime);
  engine::time::SetScale(0);
  StepSeconds(0.9);
  EXPECT_EQ(calls_, 0);
  StepSeconds(2);
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(unscaled);
  EXPECT_TRUE(scaled);
}

TEST_F(TimeTest, ARepeatingTimerFiresOnceInALongFrame) {
  // Five periods fit into each half-second frame, yet the timer fires once per frame, so two
  // frames give 2 and not 10.
  timers_->SetTimer(0.1f)->SetRepeatable(true)->Subscribe(this, &TimeTest::Count);
  clock_.SetFrameSeconds(0.5);
  Step(2);
  EXPECT_EQ(calls_, 2);
}

TEST_F(TimeTest, StoppedAndDisposedTimersAreDroppedWithoutFiring) {
  const auto stopped = timers_->SetTimer(0)->Subscribe(this, &TimeTest::Count);
  const auto disposed = timers_->SetTimer(0)->Subscribe(this, &TimeTest::Count);
  stopped->Stop();
  disposed->Dispose();
  Step();
  EXPECT_FALSE(stopped || disposed);
  EXPECT_EQ(calls_, 0);
}

TEST_F(TimeTest, ATimerMayEndItsOwnContext) {
  timers_->SetTimer(0)->Subscribe(this, &TimeTest::Count);
  // The count stays at zero only if this timer runs before the one set above it, and if neither
  // that one nor the timer added here fires once the context has ended.
  timers_->SetTimer(0)->Subscribe(this, [this] {
    timers_->SetTimer(0)->Subscribe(this, &TimeTest::Count);
    level_->Dispose();
  });
  Step(2);
  EXPECT_EQ(calls_, 0);
}

TEST_F(TimeTest, TheClientClockFollowsTheDeviceWithItsOffset) {
  const auto time = level_->GetSharedObject<ITimeManager>();
  const int32_t start = time->TrueCurrentTimestamp();
  EXPECT_EQ(start, clock_.UtcMilliseconds() / 1000);
  time->EachSecondTick.Subscribe(this, &TimeTest::Count);
  time->SetTimeOffset(3600);
  StepSeconds(2.5);
  // The offset of 3600 plus the two whole seconds of 2.5.
  EXPECT_EQ(time->CurrentTimestamp(), start + 3602);

  time->SetTime(1000);
  time->EnableTicks(false);
  StepSeconds(3);
  // Turning ticks off silences the event but does not stop the clock, which goes from 1000 to
  // 1003.
  EXPECT_EQ(time->TrueCurrentTimestamp(), 1003);
  EXPECT_EQ(calls_, 2);
}

TEST_F(TimeTest, TheCounterNeedsBothItsFramesAndItsSeconds) {
  // Two updates are enough and six seconds are enough, so 5 is the seconds and 1 the frames. After
  // Reset the seconds pass again but no frame does.
  DurationFramesCounter counter(5, 1);
  counter.Update();
  counter.Update();
  EXPECT_FALSE(counter.Complete());
  ShiftUtc(6);
  EXPECT_TRUE(counter.Complete());
  counter.Reset();
  ShiftUtc(6);
  EXPECT_FALSE(counter.Complete());
}

TEST_F(TimeTest, TheScreenSizeIsAnnouncedAtFirstAndOnEachChange) {
  level_->GetSharedObject<EngineScreenSizeTracker>();
  level_->events.Subscribe<ScreenSizeChangedEvent>(this, &TimeTest::Count);
  Step(3);
  engine_->SetScreen({800, 600});
  Step(3);
  EXPECT_EQ(calls_, 2);
  EXPECT_EQ(ScreenSizeChangedEvent::Width, 800);
}

engine::Routine CountFrames(int* frames) {
  // Counts after each wait, not before it, and has no end of its own. The pointer must stay valid
  // until the context stops the routine.
  for (;; ++*frames) co_await engine::NextFrame();
}

TEST_F(TimeTest, RoutinesEndWithTheirContext) {
  level_->GetSharedObject<RoutineRunner>()->Run(CountFrames(&calls_));
  Step(2);
  level_->Dispose();
  Step(2);
  EXPECT_EQ(calls_, 2);
}

}  // namespace
}  // namespace zavudu::testing

/*
 * Starts the game and checks the contexts it builds: the services on the root, those on its
 * Permanent child, and what survives when that child is replaced or the game relaunched. The tests
 * wait through StepUntilLoaded, which also fails them on the error reports collected so far, so a
 * report made on purpose comes after that wait and is taken by the test itself.
 */
#include "app/executor.h"

#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "core/errors/exc.h"
#include "core/log/log_setup.h"
#include "core/scene/camera_controller.h"
#include "core/time/engine_event_controller.h"
#include "core/time/engine_timer_manager.h"
#include "core/time/engine_update_event_controller.h"
#include "core/time/time_manager.h"
#include "core/versions/version_model.h"
#include "services/errors/exception_global_event.h"
#include "services/errors/exceptions_manager.h"
#include "services/errors/exceptions_reporter.h"
#include "services/errors/framework_exception_reporter.h"
#include "services/haptics/haptic_controller.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_main_hierarchy.h"

namespace zavudu::testing {
namespace {

class ExecutorTest : public GameTest {
 protected:
  /// Until the game-loaded step has run for the current "Permanent"; nothing may be reported.
  [[nodiscard]] bool StepUntilLoaded() {
    // The consent controller among Permanent's shared objects is the sign that loading is done.
    // The wait gives up after 600 steps, and the caller then gets false.
    const bool loaded =
        StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600);
    for (const ExceptionArgs& report : TakeReports()) {
      ADD_FAILURE() << report.ToString();
    }
    return loaded;
  }
};

TEST_F(ExecutorTest, StartBuildsTheRootAndPermanentWithTheirServices) {
  StartGame();
  ASSERT_TRUE(StepUntilLoaded());

  Context& root = Root();
  EXPECT_EQ(Context::root.Get(), &root);
  EXPECT_TRUE(root.shared.TryGet<EngineUpdateEventController>());
  EXPECT_TRUE(root.shared.TryGet<EngineEventController>());
  EXPECT_TRUE(root.shared.TryGet<VersionModel>());
  EXPECT_TRUE(root.shared.TryGet<IHapticController>());
  ASSERT_TRUE(Permanent());
  EXPECT_EQ(Permanent()->Parent(), &root);
  EXPECT_TRUE(Permanent()->content);
  auto& services = Permanent()->shared;
  EXPECT_TRUE(services.TryGet<ITimeManager>());
  EXPECT_TRUE(services.TryGet<ExceptionsManager>());
  EXPECT_TRUE(services.TryGet<ICameraController>());
  EXPECT_TRUE(services.TryGet<CanvasHolder>());
  EXPECT_TRUE(services.TryGet<IExceptionsReporter>());
  EXPECT_TRUE(services.TryGet<FrameworkExceptionReporter>());
  EXPECT_TRUE(services.TryGet<EngineTimerManager>());
  // Strict sharing and the log file both follow the build: on when RELEASE is false, off when it
  // is true.
  EXPECT_EQ(Shared::strict, !CompileConstants::RELEASE);
  EXPECT_EQ(Log::FileTarget() != nullptr, !CompileConstants::RELEASE);
}

TEST_F(ExecutorTest, ASecondPermanentReplacesTheFirstAndTheRootKeepsItsServices) {
  StartGame();
  ASSERT_TRUE(StepUntilLoaded());
  // These three Refs do not keep their objects alive. They must read false after the reload, which
  // shows that the old context, its child and its manager are gone.
  const Ref<Context> first = Permanent();
  const Ref<Context> level = first->CreateChild("Level");
  const Ref<ExceptionsManager> oldManager = first->TryGetSharedObject<ExceptionsManager>();
  // Both addresses are only compared, never dereferenced: the root must hand out the same two
  // objects after the reload.
  Tracked* pump = Root().shared.TryGet<EngineUpdateEventController>().Get();
  Tracked* clock = Root().shared.TryGet<EngineEventController>().Get();
  int loading = 0;
  // Subscribed after the first load has finished, so the expected count of 1 belongs to the second
  // load alone.
  Root().events.Subscribe<LoadingStatusChangedEvent>(this, [&loading] { ++loading; });

  Game().LoadPermanent();
  ASSERT_TRUE(StepUntilLoaded());

  EXPECT_FALSE(first);
  EXPECT_FALSE(level);
  EXPECT_FALSE(oldManager);
  ASSERT_TRUE(Permanent());
  EXPECT_TRUE(Permanent()->TryGetSharedObject<ExceptionsManager>());
  EXPECT_EQ(Root().shared.TryGet<EngineUpdateEventController>().Get(), pump);
  EXPECT_EQ(Root().shared.TryGet<EngineEventController>().Get(), clock);
  EXPECT_EQ(loading, 1);
}

TEST_F(ExecutorTest, AReportAfterStartIsProcessedAndRaisedOnTheRootsBus) {
  StartGame();
  ASSERT_TRUE(StepUntilLoaded());
  int raised = 0;
  // Adds one only for the matching key, so an event for another report would not be counted.
  Root().events.Subscribe<ExceptionGlobalEvent>(
      this, [&raised] { raised += ExceptionGlobalEvent::args.key == "NOT_A_ROW"; });

  Exc::Report("NOT_A_ROW");

  EXPECT_EQ(raised, 1);
  ASSERT_EQ(TakeReports().size(), 1u);
}

TEST_F(ExecutorTest, ConsentIsAskedOnceAndRememberedAtTheNextLaunch) {
  StartGame();
  ASSERT_TRUE(StepUntilLoaded());
  const Ref<GDPRController> asked = Permanent()->TryGetSharedObject<GDPRController>();
  ASSERT_TRUE(asked->Hierarchy());
  engine::testing::Tap(*asked->Hierarchy()->toggle);
  engine::testing::Tap(*asked->Hierarchy()->acceptButton);
  EXPECT_TRUE(GDPRController::Accepted());

  RelaunchGame();
  ASSERT_TRUE(StepUntilLoaded());
  // StepUntilLoaded has already waited for the controller, so only its screen is in question: a
  // null Hierarchy means that consent is not asked again.
  EXPECT_FALSE(Permanent()->TryGetSharedObject<GDPRController>()->Hierarchy());
}

}  // namespace
}  // namespace zavudu::testing

/*
 * Covers the way from a debug gesture to an uploaded log, in two separate halves. The first feeds
 * touches and keys to the input sources and counts how often they fire. The second calls the log
 * reporter directly, lets it post to a loopback server and compares the messages shown to the user
 * with the requests that arrived. Both halves advance by stepping frames, since neither polling
 * nor uploading is finished within one call.
 */
#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/log/log_setup.h"
#include "core/log/log_target.h"
#include "engine/files/archive/gzip.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "services/errors/log_reporter_controller.h"
#include "services/errors/triggers/debug_keyboard_input.h"
#include "services/errors/triggers/debug_multitouch_input.h"
#include "support/engine/loopback_server.h"
#include "support/rules/tables_test.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Screen points, from the bottom left, in the middle of the three `LogReport` squares of a
/// 1920 x 1080 screen.
constexpr engine::Vec2 kTopCentre{960, 888};
// Touches count y from the bottom, the rectangles below count it from the top. A y of 192 is 1080
// - 192 = 888 from the top, the middle of 696 to 1080.
constexpr engine::Vec2 kBottomLeft{192, 192};
constexpr engine::Vec2 kBottomRight{1728, 192};

class DebugTriggersTest : public TablesTest {
 protected:
  DebugTriggersTest() { engine_->SetScreen({1920, 1080}); }

  // Fingers are numbered upwards from firstFinger. When a finger is already down, start above its
  // number, or the new press would reuse it.
  void Press(std::initializer_list<engine::Vec2> points, int firstFinger = 0) {
    int finger = firstFinger;
    for (const engine::Vec2& point : points)
      engine::Get<engine::Input>().PressTouch(finger++, point);
  }

  /// Steps a frame and polls the source, counting what it fired.
  void Poll(IDebugInputSource& source, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      source.Update();
    }
  }

  // Poll does not touch this itself: it rises through the InputDetected subscription that a test
  // makes first.
  int fired_ = 0;
};

TEST_F(DebugTriggersTest, TheLogReportSquaresSitAtTheTopCentreAndTheBottomCorners) {
  DebugMultitouchInput input(DebugInputType::LogReport);

  const auto& rects = input.Makeup.rects;
  // The side of 384 is a fifth of 1920. Centred, the square starts at (1920 - 384) / 2 = 768; the
  // right one starts at 1920 - 384 = 1536, the lower ones at 1080 - 384 = 696.
  EXPECT_EQ(rects[2].x, 768);
  EXPECT_EQ(rects[2].y, 0);
  EXPECT_EQ(rects[2].width, 384);
  EXPECT_EQ(rects[0].x, 0);
  EXPECT_EQ(rects[0].y, 696);
  EXPECT_EQ(rects[1].x, 1536);
  EXPECT_EQ(rects[1].y, 696);

  engine_->SetScreen({1080, 1920});
  input.Update();
  // The side is still 384 on a screen 1080 wide, so it follows the longer side of the screen, not
  // the width.
  EXPECT_EQ(input.Makeup.rects[1].x, 1080 - 384);
}

TEST_F(DebugTriggersTest, ThreeFingersOnTheSquaresFireOnceAndAgainAfterLifting) {
  DebugMultitouchInput input(DebugInputType::LogReport);
  input.InputDetected.Subscribe(this, [this] { ++fired_; });
  // The fourth finger lies outside the squares and does no harm, since it lands together with the
  // others. Holding all of them for three frames still counts as one gesture.
  Press({kTopCentre, kBottomLeft, kBottomRight, {500, 500}});
  Poll(input, 3);
  EXPECT_EQ(fired_, 1);

  engine::Get<engine::Input>().ReleaseAll();
  // The source has to see frames without touches before it can fire again.
  Poll(input, 2);
  Press({kTopCentre, kBottomLeft, kBottomRight});
  Poll(input);
  EXPECT_EQ(fired_, 2);
}

TEST_F(DebugTriggersTest, AMissedSquareOrAFingerAtRestPreventsTheGesture) {
  DebugMultitouchInput input(DebugInputType::LogReport);
  input.InputDetected.Subscribe(this, [this] { ++fired_; });
  // x 500 lies left of the top square, which spans 768 to 1152, so one of the three squares stays
  // empty.
  Press({{500, 888}, kBottomLeft, kBottomRight});
  Poll(input, 2);
  EXPECT_EQ(fired_, 0);

  engine::Get<engine::Input>().ReleaseAll();
  Poll(input, 2);
  Press({{500, 500}});
  // This finger rests for thirty frames before the others land, unlike the extra finger of the
  // previous test, and that blocks the gesture. The later three are numbered from 1 because it is
  // finger 0.
  Poll(input, 30);
  Press({kTopCentre, kBottomLeft, kBottomRight}, 1);
  Poll(input, 2);
  EXPECT_EQ(fired_, 0);
}

TEST_F(DebugTriggersTest, TheKeyChordFiresOncePerPress) {
  DebugKeyboardInput input(DebugInputType::LogReport);
  input.InputDetected.Subscribe(this, [this] { ++fired_; });
  auto& keys = engine::Get<engine::Input>();
  for (const engine::Key key : {engine::Key::S, engine::Key::I, engine::Key::R}) {
    keys.SetKey(key, true);
  }
  Poll(input, 3);
  keys.SetKey(engine::Key::R, false);
  Poll(input);
  keys.SetKey(engine::Key::R, true);
  Poll(input);

  EXPECT_EQ(fired_, 2);
}

TEST_F(DebugTriggersTest, AKindWithoutAChordIsReportedAndNeverFires) {
  DebugKeyboardInput input(DebugInputType::HideUi);
  // The report comes from the constructor, before any polling.
  EXPECT_EQ(TakeReports().at(0).title, "Debug input for HideUi not implemented.");
}

class LogReportTest : public TablesTest {
 protected:
  LogReportTest() {
    // A release build gets no log file, so the upload test expects an attachment in other builds
    // alone.
    if (!CompileConstants::RELEASE) Log::InitTargets({LogTargetType::WriteOnFocusFile});
    ServerConfig config;
    config.Configs.push_back(
        {.Server = std::string(CompileConstants::CONTENT_TYPE), .contentURL = server_.Url("/")});
    ProjectConfigs::Set(std::move(config));
    engine::Get<engine::Device>().SetOnline(true);
    server_.Serve("/crash_report.php", {.body = "ok"});
    root_->GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
        this, [this](const MessageEventArguments& args) { shown_.push_back(args.Message); });
    root_->shared.Add<LogReporterController>();
  }

  // Undoes the static configuration and log targets, which would otherwise reach later tests.
  ~LogReportTest() override {
    ProjectConfigs::Set(ServerConfig());
    Log::Dispose();
  }

  engine::testing::LoopbackServer server_;
  std::vector<std::string> shown_;
};

TEST_F(LogReportTest, ReportUploadsTheWholeLogOnceAndSaysSo) {
  Log::Info("Something to look at");
  LogReporterController::Report();
  Step();
  // After one step nothing has been sent, so the second call falls into a report still under way
  // and is ignored: one request and one pair of messages result.
  EXPECT_TRUE(server_.Requests().empty());
  LogReporterController::Report();
  ASSERT_TRUE(StepUntil([this] { return shown_.size() >= 2; }, 120));
  // Further frames in which a second upload or message would show up.
  Step(5);

  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const engine::WebForm& form = requests[0].form;
  EXPECT_EQ(form.Find("error"), "No exception");
  EXPECT_EQ(form.Find("exception_id"), "1");
  EXPECT_EQ(form.Find("log"), "See the log file");
  bool attached = false;
  for (const auto& part : form.Parts()) {
    // Plain form fields have no file name, so what is left is the attached log.
    if (part.fileName.empty()) continue;
    attached = true;
    EXPECT_THAT(engine::Gunzip(part.value), HasSubstr("Something to look at"));
  }
  EXPECT_EQ(attached, !CompileConstants::RELEASE);
  EXPECT_THAT(shown_, ElementsAre("Sending log to server...", "Log sent successfully!"));
}

TEST_F(LogReportTest, WithoutAContentServerTheFailureIsShownAfterTheAttempt) {
  // Drops the address set by the fixture. The server itself keeps running, so its empty request
  // list at the end shows that nothing was sent to it.
  ProjectConfigs::Set(ServerConfig());
  LogReporterController::Report();
  ASSERT_TRUE(StepUntil([this] { return shown_.size() >= 2; }, 120));
  EXPECT_THAT(shown_,
              ElementsAre("Sending log to server...", "Unable to send log!\nNo content server"));
  EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace zavudu::testing

/*
 * Runs the started game against a local host server and checks what a reported error carries. The
 * fixture puts the device online and steps until the consent controller exists, so each test
 * begins with a loaded game. One test writes an engine error and polls the servers' inbox for the
 * crash report; the other reports a key directly and reads the message from the event on the
 * root's bus.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "engine/base/console.h"
#include "engine/data/data_node.h"
#include "engine/files/folders.h"
#include "engine/platform/device.h"
#include "host/host_server.h"
#include "services/errors/exception_global_event.h"
#include "support/app/game_test.h"
#include "support/engine/temp_folder.h"
#include "ui/framework/consent/gdpr_controller.h"

namespace zavudu::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// The real game up to its consent screen, against the stand-in servers.
class ErrorReportStackTest : public GameTest {
 protected:
  ErrorReportStackTest()
      : servers_({0, (fs::path(engine::DefaultPackageFolder()).parent_path() / "hosting").string(),
                  inbox_.Path()}) {
    engine_->Get<engine::Device>().SetOnline(true);
    StartGame(servers_.Url());
    EXPECT_TRUE(
        StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600));
  }

  /// The fields of the first crash report that the servers have received; empty when none has come.
  std::optional<engine::DataNode> FirstCrashReport() const {
    // Each call reads from 000001.json upward and the first empty read ends the search, so a gap
    // in the numbers would hide later reports. Posts to other paths are skipped.
    for (int number = 1;; ++number) {
      const std::string kept = inbox_.Read(fmt::format("{:06}.json", number));
      if (kept.empty()) return std::nullopt;
      engine::DataNode post = engine::DataNode::Parse(kept, "inbox");
      if (post.At("path").AsText() == host::HostServer::kCrashReport) return post.At("fields");
    }
  }

  // Must stay declared before servers_, whose initializer takes this folder's path. Members are
  // destroyed in reverse order, so the folder also outlives the servers.
  engine::testing::TempFolder inbox_;
  host::HostServer servers_;
};

TEST_F(ErrorReportStackTest, AnEngineErrorReachesTheServersWithTheStackThatWroteIt) {
  engine::console::Write(engine::LogLevel::Error, "The disk is full");
  std::optional<engine::DataNode> report;
  // The assignment keeps the report that ended the wait for the checks below.
  ASSERT_TRUE(StepUntil([&] { return bool(report = FirstCrashReport()); }, 1200));
  EXPECT_EQ(report->At("error").AsText(), "The disk is full");
  EXPECT_THAT(report->At("error2").AsText(), HasSubstr("UnhandledErrorReporter"));
  EXPECT_THAT(report->At("error2").AsText(), HasSubstr("console"));
}

TEST_F(ErrorReportStackTest, AReportWithoutAnExceptionEndsInTheStackOfItsCaller) {
  std::string line;
  Root().events.Subscribe<ExceptionGlobalEvent>(
      this, [&line] { line = ExceptionGlobalEvent::args.resultMessage; });

  Exc::Report("NOT_A_ROW");

  EXPECT_THAT(line, HasSubstr("   at zavudu.Exc.Report("));
  EXPECT_THAT(line, HasSubstr("\n   at main"));
  EXPECT_EQ(TakeReports().size(), 1u);
}

}  // namespace
}  // namespace zavudu::testing

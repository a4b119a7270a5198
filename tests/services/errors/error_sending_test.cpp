/*
 * Drives the error reporters against local servers and checks which reports become posts, when,
 * and with what content. A report travels from Exc through the manager to the reporters, which
 * post to the first server of the configured list. Time moves by stepping the loop, so throttle
 * and retry delays can be measured. Most tests count posts on the loopback server; the first uses
 * host servers instead and reads the posts back from their inbox folder.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/errors/exc.h"
#include "core/log/log_setup.h"
#include "core/log/log_target.h"
#include "engine/data/data_node.h"
#include "engine/files/archive/gzip.h"
#include "engine/loop/time.h"
#include "engine/platform/device.h"
#include "host/host_server.h"
#include "services/errors/error_sender.h"
#include "services/errors/exceptions_manager.h"
#include "services/errors/exceptions_reporter.h"
#include "services/errors/framework_exception_reporter.h"
#include "services/errors/unhandled_error_reporter.h"
#include "support/engine/loopback_server.h"
#include "support/engine/temp_folder.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {
namespace {

using ::testing::HasSubstr;
using Request = engine::testing::LoopbackServer::Request;

constexpr char kPage[] = "/reports/crash_report.php";

/// The reporters of "Permanent", posting to a loopback host named first in a ";" list.
class ErrorSendingTest : public TablesTest {
 protected:
  ErrorSendingTest() {
    // Release builds get no file target and so have no log file to attach, which is why the first
    // test expects a file in the other builds alone.
    if (CompileConstants::RELEASE)
      Log::InitTargets({LogTargetType::FullConsoleSync});
    else
      Log::InitTargets({LogTargetType::WriteOnFocusFile, LogTargetType::FullConsoleSync});
    // The address and the online state are in place before the reporters are added, so they start
    // with a server to post to.
    PointAt(server_.Url("/reports"));
    engine::Get<engine::Device>().SetOnline(true);
    LoadContent(R"({"exceptions": [{"id": 3, "title": "BROKEN", "type": 0},
                                   {"id": 4, "title": "ODD", "type": 2},
                                   {"id": 5, "title": "NOTE", "type": 3}]})");
    permanent_->shared.Add<ExceptionsManager>();
    permanent_->shared.AddAlias<ExceptionsReporter, IExceptionsReporter>();
    permanent_->shared.Add<UnhandledErrorReporter>();
    permanent_->shared.Add<FrameworkExceptionReporter>();
    server_.Serve(kPage, {.body = "ok"});
  }

  // The configuration and the log targets are set through static calls and outlive the fixture, so
  // they are reset here or they would carry over into the next test.
  ~ErrorSendingTest() override {
    ProjectConfigs::Set(ServerConfig());
    Log::Dispose();
  }

  /// The servers named first in a ";" list.
  static void PointAt(const std::string& url) {
    ServerConfig config;
    // The fixture starts nothing at the second address, so the posts that the tests count arrived
    // through the first entry of the list.
    config.Configs.push_back({.Server = std::string(CompileConstants::CONTENT_TYPE),
                              .contentURL = url + ";http://127.0.0.1:9/"});
    ProjectConfigs::Set(std::move(config));
  }

  // The second is absolute, counted from the engine's start: after ReportAt(1), ReportAt(6) steps
  // about five seconds. Calls in one test must therefore use rising values, or the step would be
  // negative.
  void ReportAt(double second, std::string_view key) {
    StepSeconds(second - engine::time::RealSinceStart());
    Exc::Report(key);
  }

  std::vector<Request> Posts() {
    std::vector<Request> posts;
    for (auto& request : server_.Requests()) {
      if (request.path == kPage) posts.push_back(std::move(request));
    }
    return posts;
  }

  engine::testing::LoopbackServer server_;
};

/// The stand-in servers' record of one kept post.
struct KeptPost {
  engine::DataNode fields;
  /// The bytes of its first file, if it has one.
  std::optional<std::string> file;
  std::string fileName;
};

/// The posts that the stand-in servers have kept so far, in order.
std::vector<KeptPost> KeptPosts(const engine::testing::TempFolder& inbox) {
  std::vector<KeptPost> posts;
  // Kept posts are numbered from 000001 without gaps, so the first number that reads as empty ends
  // the list.
  for (int number = 1;; ++number) {
    const std::string kept = inbox.Read(fmt::format("{:06}.json", number));
    if (kept.empty()) return posts;
    const engine::DataNode record = engine::DataNode::Parse(kept, "inbox");
    KeptPost& post = posts.emplace_back(KeptPost{record.At("fields")});
    // A fatal ASSERT cannot be used here, as GoogleTest allows it in functions returning void
    // only.
    EXPECT_EQ(record.At("path").AsText(), host::HostServer::kCrashReport);
    // file then stays unset, which tells a post without an attachment from one whose attachment is
    // empty.
    if (record.At("files").Items().empty()) continue;
    const engine::DataNode& file = record.At("files").Items().front();
    post.file = inbox.Read(file.At("stored").AsText());
    post.fileName = file.At("fileName").AsText();
  }
}

TEST_F(ErrorSendingTest, ErrorsAtOneSixAndSeventeenSecondsPostTheFirstAndTheThird) {
  // The stand-in servers keep only posts whose signature they can check.
  const engine::testing::TempFolder hosting;
  const engine::testing::TempFolder inbox;
  const host::HostServer servers({0, hosting.Path(), inbox.Path()});
  PointAt(servers.Url());
  Log::Info("Before the failure");
  ReportAt(1, "BROKEN");
  // This one comes five seconds after a sent report and is held back by the throttle. The one at
  // 17 is sixteen seconds after the sent report and passes.
  ReportAt(6, "BROKEN");
  ReportAt(17, "BROKEN");
  ASSERT_TRUE(StepUntil([&] { return KeptPosts(inbox).size() >= 2; }, 600));
  // Gives a wrongly sent third post time to arrive before the posts are counted.
  StepSeconds(1);

  const std::vector<KeptPost> posts = KeptPosts(inbox);
  ASSERT_EQ(posts.size(), 2u);
  const engine::DataNode& form = posts[0].fields;
  const std::string cmd(CompileConstants::PLATFORM);
  EXPECT_EQ(form.At("cmd").AsText(), cmd);
  EXPECT_EQ(form.At("pf").AsText(), cmd);
  EXPECT_EQ(form.At("exception_id").AsText(), "3");
  EXPECT_THAT(form.At("error2").AsText(), HasSubstr("Exception id:3 key:BROKEN"));
  EXPECT_EQ(posts[1].fields.At("exception_id").AsText(), "3");
  if (CompileConstants::RELEASE) {
    EXPECT_FALSE(posts[0].file);
  } else {
    ASSERT_TRUE(posts[0].file);
    EXPECT_TRUE(posts[0].fileName.ends_with(".gz"));
    EXPECT_THAT(engine::Gunzip(*posts[0].file), HasSubstr("Before the failure"));
  }
  // The flag is up while a post has yet to succeed, as the test of the failing server shows, and
  // must be down after success.
  EXPECT_FALSE(LastSessionReporterSettings::IsErrorReportRequired());
  TakeReports();
}

TEST_F(ErrorSendingTest, AnErrorAfterAWarningIsSentAtOnceAndNotesAreNeverSent) {
  ReportAt(1, "NOTE");
  ReportAt(2, "ODD");
  ReportAt(3, "BROKEN");
  ReportAt(4, "ODD");
  // The last argument marks the report as a debug one. Neither it nor the second ODD adds a post,
  // so two remain: id 4 from second 2 and id 3 from second 3.
  Exc::Report("BROKEN", {}, {}, {}, {}, true);
  StepSeconds(2);

  const std::vector<Request> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].form.Find("exception_id"), "4");
  EXPECT_EQ(posts[1].form.Find("exception_id"), "3");
  TakeReports();
}

TEST_F(ErrorSendingTest, AFailedPostIsTriedTwiceMoreAndThenGivenUp) {
  // Takes the place of the "ok" answer that the fixture registered for the same page.
  server_.Serve(kPage, {.body = "busy", .status = 503});
  ReportAt(1, "BROKEN");
  StepSeconds(1);
  EXPECT_EQ(Posts().size(), 1u);
  EXPECT_TRUE(LastSessionReporterSettings::IsErrorReportRequired());
  // This reaches three seconds after the report with still one post. The next 1.5 seconds bring
  // the second, so the first retry falls between 3 and 4.5 seconds.
  StepSeconds(2);
  EXPECT_EQ(Posts().size(), 1u);
  StepSeconds(1.5);
  EXPECT_EQ(Posts().size(), 2u);
  ASSERT_TRUE(StepUntil([this] { return Posts().size() == 3; }, 600));
  // A fourth attempt would show up in this time. Once the three are used up, the flag for an
  // outstanding report is lowered as well.
  StepSeconds(10);

  EXPECT_EQ(Posts().size(), 3u);
  EXPECT_FALSE(LastSessionReporterSettings::IsErrorReportRequired());
  TakeReports();
}

TEST_F(ErrorSendingTest, AUsersOwnReportPassesTheThrottle) {
  // Replaces the fixture's table. BROKEN has no type here and is posted all the same.
  LoadContent(R"({"exceptions": [{"id": 3, "title": "BROKEN"},
                                 {"id": 6, "title": "USER_REPORT_ISSUE", "type": 0}]})");
  ReportAt(1, "BROKEN");
  Exc::Report("USER_REPORT_ISSUE");
  Exc::Report("USER_REPORT_ISSUE");
  StepSeconds(2);

  // BROKEN makes one post and the two user reports one each, although no time passes between the
  // three calls.
  EXPECT_EQ(Posts().size(), 3u);
  TakeReports();
}

TEST_F(ErrorSendingTest, EngineErrorsAreSentFromAnyThreadUnlessHarmlessOrOfTheNetwork) {
  engine::console::Write(engine::LogLevel::Warning, "Curl error 65 while rewinding");
  engine::console::Write(engine::LogLevel::Error, "java.net.SocketException: reset");
  // Joining at once means the line has been written before the loop is stepped.
  std::thread([] { engine::console::Write(engine::LogLevel::Error, "Shader failed"); }).join();
  StepSeconds(1);

  const std::vector<Request> posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  // Had one of the two earlier lines been posted, its text would stand here, so this also shows
  // which of the three was sent.
  EXPECT_EQ(posts[0].form.Find("error"), "Shader failed");
  TakeLog();
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing

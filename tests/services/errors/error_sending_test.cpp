#include <gmock/gmock.h>

#include <thread>

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/errors/exc.h"
#include "core/log/log_setup.h"
#include "core/log/log_target.h"
#include "core/net/signed_form.h"
#include "engine/files/archive/gzip.h"
#include "engine/loop/time.h"
#include "engine/platform/device.h"
#include "services/errors/error_sender.h"
#include "services/errors/exceptions_manager.h"
#include "services/errors/exceptions_reporter.h"
#include "services/errors/framework_exception_reporter.h"
#include "services/errors/unhandled_error_reporter.h"
#include "support/engine/loopback_server.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {
namespace {

using ::testing::HasSubstr;
using Request = engine::testing::LoopbackServer::Request;

constexpr char kPage[] = "/reports/crash_report.php";

const engine::WebForm::Part* FilePart(const Request& request) {
  for (const auto& part : request.form.Parts()) {
    if (!part.fileName.empty()) return &part;
  }
  return nullptr;
}

/// The reporters of "Permanent", posting to a loopback host named first in a ";" list.
class ErrorSendingTest : public TablesTest {
 protected:
  ErrorSendingTest() {
    if (CompileConstants::RELEASE)
      Log::InitTargets({LogTargetType::FullConsoleSync});
    else
      Log::InitTargets({LogTargetType::WriteOnFocusFile, LogTargetType::FullConsoleSync});
    ServerConfig config;
    config.Configs.push_back({.Server = std::string(CompileConstants::CONTENT_TYPE),
                              .contentURL = server_.Url("/reports") + ";http://127.0.0.1:9/"});
    ProjectConfigs::Set(std::move(config));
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

  ~ErrorSendingTest() override {
    ProjectConfigs::Set(ServerConfig());
    Log::Dispose();
  }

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

TEST_F(ErrorSendingTest, ErrorsAtOneSixAndSeventeenSecondsPostTheFirstAndTheThird) {
  Log::Info("Before the failure");
  ReportAt(1, "BROKEN");
  ReportAt(6, "BROKEN");
  ReportAt(17, "BROKEN");
  ASSERT_TRUE(StepUntil([this] { return Posts().size() >= 2; }, 600));
  StepSeconds(1);

  const std::vector<Request> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  const engine::WebForm& form = posts[0].form;
  const std::string cmd(CompileConstants::PLATFORM);
  EXPECT_EQ(form.Find("cmd"), cmd);
  EXPECT_EQ(form.Find("sig"), Signature(cmd, form.Find("ts").value_or(""), SigningKey()));
  EXPECT_EQ(form.Find("pf"), cmd);
  EXPECT_EQ(form.Find("exception_id"), "3");
  EXPECT_THAT(form.Find("error2").value_or(""), HasSubstr("Exception id:3 key:BROKEN"));
  const engine::WebForm::Part* log = FilePart(posts[0]);
  if (CompileConstants::RELEASE) {
    EXPECT_EQ(log, nullptr);
  } else {
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->fileName.ends_with(".gz"));
    EXPECT_THAT(engine::Gunzip(log->value), HasSubstr("Before the failure"));
  }
  EXPECT_FALSE(LastSessionReporterSettings::IsErrorReportRequired());
  TakeReports();
}

TEST_F(ErrorSendingTest, AnErrorAfterAWarningIsSentAtOnceAndNotesAreNeverSent) {
  ReportAt(1, "NOTE");
  ReportAt(2, "ODD");
  ReportAt(3, "BROKEN");
  ReportAt(4, "ODD");
  Exc::Report("BROKEN", {}, {}, {}, {}, true);
  StepSeconds(2);

  const std::vector<Request> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].form.Find("exception_id"), "4");
  EXPECT_EQ(posts[1].form.Find("exception_id"), "3");
  TakeReports();
}

TEST_F(ErrorSendingTest, AFailedPostIsTriedTwiceMoreAndThenGivenUp) {
  server_.Serve(kPage, {.body = "busy", .status = 503});
  ReportAt(1, "BROKEN");
  StepSeconds(1);
  EXPECT_EQ(Posts().size(), 1u);
  EXPECT_TRUE(LastSessionReporterSettings::IsErrorReportRequired());
  StepSeconds(2);
  EXPECT_EQ(Posts().size(), 1u);
  StepSeconds(1.5);
  EXPECT_EQ(Posts().size(), 2u);
  ASSERT_TRUE(StepUntil([this] { return Posts().size() == 3; }, 600));
  StepSeconds(10);

  EXPECT_EQ(Posts().size(), 3u);
  EXPECT_FALSE(LastSessionReporterSettings::IsErrorReportRequired());
  TakeReports();
}

TEST_F(ErrorSendingTest, AUsersOwnReportPassesTheThrottle) {
  LoadContent(R"({"exceptions": [{"id": 3, "title": "BROKEN"},
                                 {"id": 6, "title": "USER_REPORT_ISSUE", "type": 0}]})");
  ReportAt(1, "BROKEN");
  Exc::Report("USER_REPORT_ISSUE");
  Exc::Report("USER_REPORT_ISSUE");
  StepSeconds(2);

  EXPECT_EQ(Posts().size(), 3u);
  TakeReports();
}

TEST_F(ErrorSendingTest, EngineErrorsAreSentFromAnyThreadUnlessHarmlessOrOfTheNetwork) {
  engine::console::Write(engine::LogLevel::Warning, "Curl error 65 while rewinding");
  engine::console::Write(engine::LogLevel::Error, "java.net.SocketException: reset");
  std::thread([] { engine::console::Write(engine::LogLevel::Error, "Shader failed"); }).join();
  StepSeconds(1);

  const std::vector<Request> posts = Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].form.Find("error"), "Shader failed");
  TakeLog();
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing

/*
 * Covers the checker that pings several addresses and the attaching of folders to a report form.
 * The checker raises UrlReceived for an address that answers with content, or CheckFailed when
 * none does; the fixture records both, so a test can step until either has come. The attachment
 * tests write files into the data folder, attach a folder and read the zip back from the form.
 */
#include "assets/files/http/http_url_checker.h"
#include "assets/files/http/reporter_base.h"
#include "core/log/log_setup.h"
#include "core/log/log_target_file.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/platform/device.h"
#include "support/core/core_test.h"
#include "support/engine/loopback_server.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;

class HttpUrlCheckerTest : public CoreTest {
 protected:
  HttpUrlCheckerTest() {
    engine_->Get<engine::Device>().SetOnline(true);
    checker_.UrlReceived.Subscribe(this,
                                   [this](const std::string& url) { reached_.push_back(url); });
    checker_.CheckFailed.Subscribe(this, [this] { ++failures_; });
  }

  bool Over() const { return !reached_.empty() || failures_ > 0; }

  engine::testing::LoopbackServer server_;
  HttpUrlChecker checker_{permanent_, true};
  std::vector<std::string> reached_;
  int failures_ = 0;
};

TEST_F(HttpUrlCheckerTest, TheFirstAddressToAnswerWinsAndTheOthersAreDropped) {
  // An empty body does not count as an answer, so this address loses although it is listed first.
  server_.Serve("/silent", {""});
  server_.Serve("/ping", {"pong"});
  checker_.CheckUrls({server_.Url("/silent"), server_.Url("/ping")});
  ASSERT_TRUE(StepUntil([&] { return Over(); }, 600));
  // The extra second leaves time for a late event from the other ping, which would show up in the
  // checks below.
  StepSeconds(1);
  EXPECT_THAT(reached_, ElementsAre(server_.Url("/ping")));
  EXPECT_EQ(failures_, 0);
}

TEST_F(HttpUrlCheckerTest, EmptyAddressesAreSkippedAndFailureWaitsForEveryPing) {
  server_.Serve("/a", {""});
  server_.Serve("/b", {""});
  checker_.CheckUrls({"", server_.Url("/a"), server_.Url("/b")});
  ASSERT_TRUE(StepUntil([&] { return Over(); }, 600));
  EXPECT_EQ(failures_, 1);
  EXPECT_TRUE(reached_.empty());
  // The empty entry costs no request: three addresses give two pings.
  EXPECT_EQ(server_.Requests().size(), 2u);
  EXPECT_THAT(TakeLog(),
              ::testing::Contains(::testing::HasSubstr("HttpUrlChecker: No url reached")));
}

TEST_F(HttpUrlCheckerTest, ALoudCheckerReportsWhenNothingAnswers) {
  // With false here, where the fixture's checker passes true, a failed check also sends a report.
  HttpUrlChecker loud(permanent_, false);
  server_.Serve("/a", {""});
  bool failed = false;
  loud.CheckFailed.Subscribe(this, [&] { failed = true; });
  loud.CheckUrls({server_.Url("/a")});
  ASSERT_TRUE(StepUntil([&] { return failed; }, 600));
  EXPECT_THAT(TakeReportKeys(), ElementsAre("HTTP_UNABLE_TO_CONNECT"));
}

/// A report's attachments.
using ReporterBaseTest = CoreTest;

TEST_F(ReporterBaseTest, AFolderIsAttachedAsOneZipOfRelativeNames) {
  dataFolder_.Write("Reports/b.txt", "bee");
  dataFolder_.Write("Reports/sub/a.log", "ay");
  std::filesystem::create_directories(dataFolder_ / "Empty");
  engine::WebForm form;
  ReporterBase::AttachDirectory(form, dataFolder_ / "Reports", "saves", false);
  ReporterBase::AttachDirectory(form, dataFolder_ / "Empty", "empty", false);
  ReporterBase::AttachDirectory(form, dataFolder_ / "Missing", "missing", false);
  // An empty folder and a missing one add no part to the form and raise no error.
  ASSERT_EQ(form.Parts().size(), 1u);
  const engine::WebForm::Part& part = form.Parts().front();
  EXPECT_EQ(part.name, "saves");
  EXPECT_EQ(part.fileName, "saves.zip");
  // Entry names are relative to the attached folder and use a forward slash, so Reports/sub/a.log
  // becomes sub/a.log.
  EXPECT_THAT(engine::ReadZip(part.value),
              ElementsAre(engine::ZipEntry{"b.txt", "bee"}, engine::ZipEntry{"sub/a.log", "ay"}));
}

TEST_F(ReporterBaseTest, TheLogBeingWrittenCanBeLeftOutOfTheFolder) {
  Log::InitTargets({LogTargetType::File});
  Log::Info("written now");
  const std::string current = Log::FileTarget()->FilePath();
  const std::string folder = std::filesystem::path(current).parent_path().string();
  // The log target gives a full path, while this helper is given one relative to the data folder,
  // so the folder is converted first.
  dataFolder_.Write(
      std::filesystem::path(folder).lexically_relative(dataFolder_.Path()).string() + "/older.txt",
      "before");
  const auto names = [&](bool ignoreCurrentLog) {
    engine::WebForm form;
    ReporterBase::AttachDirectory(form, folder, "logs", ignoreCurrentLog);
    std::vector<std::string> entries;
    for (const auto& entry : engine::ReadZip(form.Parts().at(0).value)) {
      entries.push_back(entry.name);
    }
    return entries;
  };
  EXPECT_THAT(names(true), ElementsAre("older.txt"));
  // The second entry is the log still being written: its folder can be zipped while the file
  // target is in use.
  EXPECT_EQ(names(false).size(), 2u);
  // The log targets are static and would otherwise stay set up beyond this test.
  Log::Dispose();
}

}  // namespace
}  // namespace zavudu::testing

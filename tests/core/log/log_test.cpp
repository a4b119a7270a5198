#include "core/log/log.h"

#include <thread>

#include "core/errors/exc.h"
#include "core/log/log_cutter.h"
#include "core/log/log_setup.h"
#include "core/log/log_target_file.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "foundation/io/io_utils.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

MessageContainer Line(std::string_view format, std::initializer_list<std::string> arguments = {}) {
  MessageContainer message;
  message.LogFormat(LogCategory::Info, format, arguments);
  return message;
}

TEST(MessageContainerTest, OnlyFourPlainPlaceholdersAreReplaced) {
  const std::pair<const char*, const char*> cases[] = {{"a{1}b{2}c", "anullbnullc"},
                                                       {"{0}", "x{1}"},
                                                       {"{0", "{0"},
                                                       {"x{4}y", "x{4}y"},
                                                       {"{{0}}", "{x{1}}"}};
  for (const auto& [format, text] : cases) {
    EXPECT_EQ(Line(format, {"x{1}", ""}).ToString(), "[Info]: " + std::string(text));
  }
}

TEST(MessageContainerTest, ALongLineIsCutAtAWholeCharacter) {
  EXPECT_EQ(Line(std::string(20000, 'a')).ToString().size(), 16384u);
  EXPECT_EQ(Line(std::string(16375, 'a') + "{0}", {"é"}).ToString().size(), 16383u);
}

TEST(MessageContainerTest, AFileLineStartsWithItsMoment) {
  std::string out;
  Line("hi").Write(out, 1709210096789);
  EXPECT_EQ(out, "2024-02-29T12:34:56.789[Info]: hi\n");
}

TEST(LogCutterTest, KeepsTheHeadAndTheTail) {
  const std::string limit(409600, 'a');
  EXPECT_TRUE(LogCutter::Cut(limit) == limit);
  EXPECT_TRUE(LogCutter::Cut(limit + "z") ==
              std::string(51193, 'a') + "\n\n...\n\n" + std::string(358399, 'a') + "z");
}

class LogFileTest : public CoreTest {
 protected:
  ~LogFileTest() override {
    Log::Dispose();
    IOUtils::ioBlocked = false;
  }

  /// 64 lines of about 16 KiB go just past one MiB.
  static void Fill(LogTargetFile& target, int lines) {
    const MessageContainer line = Line(std::string(16370, '.'));
    for (int i = 0; i < lines; ++i) target.AddMessage(line);
  }
};

TEST_F(LogFileTest, TheFocusFileIsWrittenAtTheEndAndOldFilesMakeRoom) {
  for (const char* name : {"a", "b", "c", "d", "e"})
    dataFolder_.Write(std::string("Logs/") + name, "");
  Log::InitTargets({LogTargetType::WriteOnFocusFile, LogTargetType::FullConsoleSync});
  Log::Info("score {0}", 7);
  const std::string path = Log::FileTarget()->FilePath();
  EXPECT_THAT(IOUtils::GetFiles(engine::FolderOf(path)),
              ElementsAre(EndsWith("/c"), EndsWith("/d"), EndsWith("/e")));
  EXPECT_EQ(TakeLog().back(), "[Info]: score 7");

  Log::Dispose();
  EXPECT_FALSE(Log::FileTarget());
  EXPECT_THAT(engine::ReadFile(path),
              ::testing::AllOf(StartsWith("Log file\r\n"), EndsWith("[Info]: score 7\n")));
}

TEST_F(LogFileTest, ACutLogRewritesItsFile) {
  LogTargetFile target({.name = "cut", .maxSize = 1, .cutOnMaxSize = true});
  Fill(target, 64);
  target.Flush();
  target.AddMessage(Line("after"));
  target.Flush();

  const std::string written = engine::ReadFile(target.FilePath());
  EXPECT_TRUE(written == target.GetBytes());
  EXPECT_THAT(written.substr(0, LogCutter::MaxBytesToSend).substr(409500),
              EndsWith("Log max limit size reached\r\n\r\n"));
  EXPECT_THAT(written.substr(LogCutter::MaxBytesToSend), EndsWith("after\n"));
}

TEST_F(LogFileTest, AFullFileSaysSoOnceAndARingStartsOver) {
  LogTargetFile plain({.name = "log", .flushOnWrite = true, .maxSize = 1});
  Fill(plain, 70);
  const std::string full = engine::ReadFile(plain.FilePath());
  EXPECT_THAT(full.substr(full.rfind('\n')),
              "\nLog max limit size reached. No more messages will be added.");

  LogTargetFile ring({.name = "log", .flushOnWrite = true, .loop = true, .maxSize = 1});
  Fill(ring, 64);
  ring.AddMessage(Line("one"));
  ring.AddMessage(Line("two"));
  EXPECT_THAT(ring.FilePath(), EndsWith("1.txt"));
  EXPECT_THAT(engine::ReadFile(ring.FilePath()).substr(0, 100),
              ::testing::ContainsRegex("^Log file.{23}.Info.: one\n.{23}.Info.: two\n\r\n####"));
}

TEST_F(LogFileTest, TheDefaultFileTakesEngineLinesAndTheLoggersOwnOnce) {
  Log::Init();
  Log::Info("ours");
  engine::console::Write(engine::LogLevel::Warning, "theirs");
  const std::string log = *Log::FileTarget()->GetBytes();
  EXPECT_EQ(log.find("ours"), log.rfind("ours"));
  EXPECT_THAT(log, HasSubstr("[Warning]: theirs"));
}

TEST_F(LogFileTest, AFailingFileIsReportedOnceEvenThoughTheReportIsLogged) {
  dataFolder_.Write("Logs", "a file where the folder should be");
  Exc::ExceptionReceived::Subscribe({this, [] { Log::Error("reported"); }});
  Log::InitTargets({LogTargetType::File});
  Log::Info("first");
  Log::Info("second");
  EXPECT_THAT(TakeReportKeys(), ElementsAre("FREE_SPACE_ERROR", "IO_DETAILED_EXCEPTION"));
}

// Another thread may log or read the file while the failure is being reported.
TEST_F(LogFileTest, AFailingWriteIsReportedOnceTheFileIsFreeAgain) {
  dataFolder_.Write("Logs", "a file where the folder should be");
  Log::InitTargets({LogTargetType::File});
  int readByOthers = 0;
  Exc::ExceptionReceived::Subscribe({this, [&readByOthers] {
                                       std::thread([&readByOthers] {
                                         Log::FileTarget()->GetBytes();
                                         ++readByOthers;
                                       }).join();
                                     }});
  Log::Info("first");
  EXPECT_EQ(readByOthers, 2);
  EXPECT_THAT(TakeReportKeys(), ElementsAre("FREE_SPACE_ERROR", "IO_DETAILED_EXCEPTION"));
}

using ExcTest = engine::testing::EngineTest;

TEST_F(ExcTest, AReportIsLoggedWithoutSubscribersAndCopiedForEachWith) {
  std::vector<std::string> lines;
  engine::console::AddListener(
      {this, [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); }});
  Exc::Report(ExcMap::RUNTIME_ERROR, "title", {}, std::runtime_error("boom"));
  EXPECT_THAT(
      lines,
      ElementsAre(
          "[Error]: runtime_error: boom",
          "[Error]: No subscribers to exception RUNTIME_ERROR title null runtime_error: boom"));

  for (int i = 0; i < 2; ++i) {
    Exc::ExceptionReceived::Subscribe(
        {this, [&](ExceptionArgs args) { lines.push_back(ToText(args.Id++)); }});
  }
  lines.clear();
  Exc::Report(7);
  EXPECT_THAT(lines, ElementsAre("7", "7"));
  MarkGone();
}

}  // namespace
}  // namespace zavudu::testing

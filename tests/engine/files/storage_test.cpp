/*
 * Runs the storage queue, preferences, journal and data folder lock against a real folder, with
 * chosen file operations made to fail. Saves, loads and deletes are only requested by a call;
 * stepping or restarting the engine lets them finish, so the tests look at results after one of
 * those. The path checks at the end need no engine.
 */
#include "engine/files/storage.h"

#include <filesystem>

#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/journal.h"
#include "engine/files/paths.h"
#include "engine/files/preferences.h"
#include "support/engine/engine_test.h"
#include "support/engine/file_faults.h"

namespace engine {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class StorageTest : public testing::EngineTest {
 protected:
  // The result arrives through a callback during Step. The text put in first shows up in a failed
  // comparison if the callback never ran.
  std::optional<std::string> Load(const std::string& name) {
    std::optional<std::string> entry = "never completed";
    Get<Storage>().Load(name, {this, [&](auto& outcome) { entry = outcome.Value(); }});
    Step();
    return entry;
  }
};

TEST_F(StorageTest, FailingEachOperationOfAWriteLeavesAWholeEntryAndSaysSo) {
  const std::string oldBytes(100'000, 'o');
  const std::string newBytes(70'000, 'n');
  int failures = 0;
  // Round by round, the first, second, third and so on file operation fails. The loop ends when a
  // write needs fewer operations than the fault's number, so nothing failed and every operation
  // has had its turn.
  for (bool failed = true; failed; failures += failed) {
    // This save runs without a fault, so that each round starts from a known entry.
    Get<Storage>().Save("save", oldBytes);
    Step();
    std::string error;
    {
      const testing::FailNthFileOperation fault(failures + 1);
      Get<Storage>().Save("save", newBytes, {this, [&](Outcome<>& end) { error = end.Error(); }});
      Step();
      failed = fault.HasFailed();
    }
    EXPECT_EQ(!error.empty(), failed) << error;
    const auto entry = Load("save");
    // A late failure can come when the new bytes are already in place, so either whole entry will
    // do then. Without a failure only the new one will.
    EXPECT_TRUE(entry == newBytes || (failed && entry == oldBytes)) << error;
    // A single file in the folder means that no half-written one stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder_ / "storage"), {}), 1);
  }
  EXPECT_GE(failures, 5);
}

TEST_F(StorageTest, OperationsKeepTheirOrderAndFinishBeforeExit) {
  for (int i = 0; i <= 20; ++i) Get<Storage>().Save("a", std::to_string(i));
  Get<Storage>().Save("b", "gone");
  Get<Storage>().Delete("b");
  Get<Storage>().Delete("never saved");
  // No Step comes before this, so the queued operations have to be finished by the shutdown
  // itself.
  RestartEngine();
  EXPECT_EQ(Load("a"), "20");
  EXPECT_EQ(Load("b"), std::nullopt);
}

TEST_F(StorageTest, AFailureThatNobodyListensForIsLogged) {
  const testing::FailNthFileOperation fault(1);
  Get<Storage>().Save("save", "x");
  Step();
  EXPECT_THAT(TakeLoggedExceptions(), ::testing::ElementsAre(HasSubstr("No space left")));
}

TEST_F(StorageTest, SettingAsideNeverOverwrites) {
  for (const char* bytes : {"first", "second"}) {
    Get<Storage>().Save("save", bytes);
    Get<Storage>().SetAside("save");
  }
  EXPECT_EQ(Load("save"), std::nullopt);
  EXPECT_EQ(Load("save.unreadable"), "first");
  EXPECT_EQ(Load("save.unreadable2"), "second");
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossARestartAndAFailedWrite) {
  Get<Preferences>().SetInt("int", -3);
  Get<Preferences>().SetFloat("float", 2);
  Get<Preferences>().SetString("text", "привет");
  {
    // The first write fails, so the values read below must have stayed in memory and been written
    // by a later attempt.
    const testing::FailNthFileOperation fault(1);
    Get<Preferences>().Save();
    Step();
  }
  RestartEngine();
  const Preferences& preferences = Get<Preferences>();
  EXPECT_EQ(preferences.GetInt("int"), -3);
  EXPECT_EQ(preferences.GetFloat("float"), 2);
  EXPECT_EQ(preferences.GetString("text"), "привет");
  // The value 2 was stored as a float, so asking for an int gives the fallback, even though 2 is
  // whole.
  EXPECT_EQ(preferences.GetInt("float", 7), 7);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
  dataFolder_.Write("preferences.json", "[1]");
  EXPECT_FALSE(Get<Preferences>().HasKey("0"));
  EXPECT_EQ(dataFolder_.Read("preferences.json.unreadable"), "[1]");
}

TEST_F(StorageTest, TheJournalKeepsTheNewestLinesWithinItsLimit) {
  for (int i = 0; i < 80; ++i) Get<Journal>().Append("filler", std::string(16000, 'x'));
  Get<Journal>().Append("ads", "two\nlines");
  const std::string journal = Get<Journal>().Read();
  EXPECT_LE(journal.size(), 2 * Journal::kMaxFileSize);
  // The line break inside the message is written as a backslash and an n, which keeps each entry
  // on one line.
  EXPECT_THAT(journal, EndsWith("x\n2025-03-03T10:00:00Z ads: two\\nlines\n"));
}

TEST_F(StorageTest, ASecondGameIsRefusedUntilTheFirstEnds) {
  const std::string folder = dataFolder_ / "new/folder";
  {
    const DataFolderLock first(folder);
    EXPECT_THAT([&] { DataFolderLock second(folder); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
  }
  EXPECT_NO_THROW(DataFolderLock{folder});
}

TEST(Paths, OnlyNamesBelowTheFolderStayInside) {
  using namespace std::string_literals;
  for (const char* name : {"a", "a/b.c", "..a/b..", "./a"}) EXPECT_TRUE(StaysInsideFolder(name));
  // The s suffix keeps the zero byte and what follows it; as a plain C string the last name would
  // be just "a", which is allowed.
  for (const auto& name : {""s, "."s, ".."s, "../x"s, "a/../../x"s, "/x"s, "..\\x"s, "a\0b"s}) {
    EXPECT_THROW(PathInside("/data", name), std::invalid_argument) << name;
  }
}

}  // namespace
}  // namespace engine

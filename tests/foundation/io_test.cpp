/*
 * Saves, lists, copies and deletes real files under the test's data folder, and makes a file
 * operation fail to see what is left behind. Failed saves return false and are reported through
 * the report keys.
 */
#include <filesystem>

#include "engine/files/files.h"
#include "foundation/io/io_utils_editor.h"
#include "support/core/core_test.h"
#include "support/engine/file_faults.h"

namespace zavudu {
namespace {

using ::testing::ElementsAre;

class IoTest : public testing::CoreTest {
 protected:
  // The flag is static and outlives a test, so a failure forced in one would block the saves of
  // the next.
  ~IoTest() override { IOUtils::ioBlocked = false; }
};

TEST_F(IoTest, OnlyTextReplacesAFile) {
  IOUtils::TrySaveFile(dataFolder_ / "a/f", "first");
  IOUtils::TrySaveFile(dataFolder_ / "a/f", "second");
  // TrySaveFile leaves a file that exists as it is; TrySaveText overwrites it.
  EXPECT_EQ(dataFolder_.Read("a/f"), "first");
  EXPECT_TRUE(IOUtils::TrySaveText(dataFolder_ / "a/f", "third"));
  EXPECT_EQ(dataFolder_.Read("a/f"), "third");
}

TEST_F(IoTest, AStorageFailureKeepsTheOldFileAndBlocksAllLaterOutput) {
  EXPECT_FALSE(IOUtils::TryOperation([] { throw std::logic_error("no storage failure"); }));
  const std::string path = dataFolder_.Write("f", "old");
  // Set up after "old" is written, so the test's own write isn't the one that fails.
  const engine::testing::FailNthFileOperation fault(2);
  EXPECT_FALSE(IOUtils::TrySaveText(path, "new"));
  EXPECT_FALSE(IOUtils::TrySaveText(path, "newer"));
  EXPECT_EQ(dataFolder_.Read("f"), "old");
  EXPECT_THAT(TakeReportKeys(),
              ElementsAre("IO_DETAILED_EXCEPTION", "FREE_SPACE_ERROR", "IO_DETAILED_EXCEPTION"));
}

TEST_F(IoTest, ListsCopiesAndCleansTrees) {
  for (const char* file : {"top/z.txt", "top/sub/a.txt", "top/sub/a.meta"}) {
    dataFolder_.Write(file, "x");
  }
  const std::string copy = dataFolder_ / "copy";
  IOUtils::DirectoryCopy(dataFolder_ / "top", copy, true, false);
  // "copy" is in the folder's own path, yet its files are listed: the pattern is tried only on the
  // part below the folder.
  EXPECT_THAT(IOUtils::GetAllFiles(copy, {.exclude = "\\.meta$|copy"}),
              ElementsAre(copy + "/z.txt", copy + "/sub/a.txt"));

  // An hour ahead puts this file clearly after the others, which were written at nearly the same
  // moment.
  std::filesystem::last_write_time(
      copy + "/sub/a.meta", std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
  EXPECT_EQ(IOUtils::GetLatestFile(copy), copy + "/sub/a.meta");
  EXPECT_EQ(IOUtils::GetLatestFile(copy + "/missing"), std::nullopt);

  // Deleting what lies in sub takes the emptied folder with it, and z.txt, which doesn't match,
  // stays.
  IOUtilsEditor::DeleteAllFilesAndFolders(copy, {.include = "/sub/"});
  EXPECT_TRUE(engine::FileExists(copy + "/z.txt"));
  EXPECT_FALSE(engine::FolderExists(copy + "/sub"));
}

}  // namespace
}  // namespace zavudu

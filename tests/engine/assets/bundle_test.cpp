/*
 * Checks loading a bundle from a zip archive, in the background from a file and directly from
 * memory. The helpers make archives with the project's own writer and then patch bytes in them,
 * which gives headers that the writer would not produce. Each broken archive must end in a
 * DataError that begins with the bundle's name, without any file being touched.
 */
#include "engine/assets/bundle.h"

#include "engine/files/file_seam.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;
using BundleTest = testing::EngineTest;

/// An archive of one file whose unpacked size is stated as `size`, in both of its records.
std::string WithStatedSize(uint32_t size) {
  std::string archive = WriteZip({{"a.txt", std::string(5000, 'a')}});
  // The unpacked size is 22 bytes into the local header, which starts the archive, and 24 bytes
  // into the central directory's record. It is stored lowest byte first: 5000 is 0x1388, so the
  // bytes are 88 13 00 00.
  for (const size_t field : {size_t{22}, archive.rfind("PK\1\2") + 24}) {
    for (int i = 0; i < 4; ++i) archive[field + i] = static_cast<char>(size >> 8 * i);
  }
  return archive;
}

/// An archive of two files, the second renamed to any four characters.
std::string WithName(const std::string& name) {
  std::string archive = WriteZip({{"good", "1"}, {"????", "2"}});
  for (size_t at; (at = archive.find("????")) != archive.npos;) archive.replace(at, 4, name);
  return archive;
}

TEST_F(BundleTest, LoadsInTheBackgroundAndKeepsItsOrder) {
  const std::string path = dataFolder_.Write("b.zip", WriteZip({{"z.txt", "Z"}, {"a.txt", "A"}}));
  const auto request = BundleRequest::FromFile(path);
  const auto missing = BundleRequest::FromFile(path + ".missing");
  // A request dropped while its load is under way must not disturb the others.
  BundleRequest::FromFile(path).reset();
  EXPECT_FALSE(request->IsDone());
  Step();
  ASSERT_TRUE(request->IsDone() && missing->IsDone());
  // The order is that of the archive, not of the alphabet.
  EXPECT_THAT(request->Result()->NamesOf<TextAsset>(), ElementsAre("z", "a"));
  EXPECT_EQ(request->Result()->Load<TextAsset>("a")->text, "A");
  EXPECT_THAT(missing->Error(), HasSubstr("No such file"));
}

TEST_F(BundleTest, ABadBundleGivesAClearErrorAndTouchesNoFile) {
  const std::string whole = WithStatedSize(5000);
  const FileOperationHook watch([](FileOperation, const std::string& path) {
    ADD_FAILURE() << "touched " << path;
    return 0;
  });
  // With the true size written back the archive still loads, so the failures below come from the
  // changed values and not from the patching.
  ASSERT_NO_THROW(Bundle::FromMemory(whole));
  // The sizes 10 and 6000 lie on either side of the true 5000. The name "good" repeats the first
  // file's, and its empty text accepts any message.
  std::vector<std::pair<std::string, const char*>> cases = {
      {WithStatedSize(10), "\"a.txt\""},         {WithStatedSize(6000), "\"a.txt\""},
      {WithStatedSize(0xF0000000), "too large"}, {WithName("../x"), "\"../x\" points outside"},
      {WithName("/etc"), "points outside"},      {WithName("good"), ""}};
  // Tries every shorter beginning of the archive, from nothing at all to one byte missing.
  for (size_t length = 0; length < whole.size(); ++length) {
    cases.emplace_back(whole.substr(0, length), "cut short");
  }
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Bundle::FromMemory(bad.first, "level"); },
                ThrowsMessage<DataError>(AllOf(StartsWith("level: "), HasSubstr(bad.second))));
  }
}

}  // namespace
}  // namespace engine

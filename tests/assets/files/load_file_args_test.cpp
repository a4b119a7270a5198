/*
 * Checks the rules for file addresses without starting a core. It covers which arguments are
 * refused on construction, which address is shown to people, and where an address lands in the
 * cache folder.
 */
#include "assets/files/load_file_args.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/files/files_manager_model.h"

namespace zavudu {
namespace {

TEST(LoadFileArgsTest, RefusesAMissingOrFolderAddress) {
  EXPECT_THROW(LoadFileArgs("", FileType::Bytes), std::invalid_argument);
  EXPECT_THROW(LoadFileArgs("a/", FileType::Bytes), std::invalid_argument);
  // An empty file address is accepted once a hosting is given.
  EXPECT_NO_THROW(LoadFileArgs("", FileType::Bytes, {"http://h/"}));
  EXPECT_FALSE(LoadFileArgs().IsValid());
}

TEST(LoadFileArgsTest, DisplaysTheBestAddressItHas) {
  LoadFileArgs args("", FileType::Bytes, {"http://one/", "http://two/"});
  EXPECT_EQ(args.GetDisplayUrl(), "undefined url");
  // Own hostings are shown only when the default hosting is off, and then the first of them.
  args.useDefaultHosting = false;
  EXPECT_EQ(args.GetDisplayUrl(), "http://one/");
  args.fileUrl = "f.bin";
  EXPECT_EQ(args.GetDisplayUrl(), "f.bin");
  args.actualUrl = "http://one/f.bin";
  EXPECT_EQ(args.GetDisplayUrl(), "http://one/f.bin");
}

TEST(CachedPathTest, MirrorsTheAddressInsideTheFolderOnly) {
  const struct {
    const char* address;
    // An empty path means that the address has no place in the cache, as with parent steps,
    // absolute paths and backslashes.
    const char* path;
  } cases[] = {
      {"a/b.amf3?v=1", "/c/a/b.amf3_v=1"},
      {"s://x/y", "/c/s_x/y"},
      {"https://host/p/q.zip", "/c/https_host/p/q.zip"},
      {"../outside", ""},
      {"a/../../outside", ""},
      {"/etc/passwd", ""},
      {"a\\..\\b", ""},
      {"", ""},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(FilesManagerModel::CachedPath("/c", entry.address), entry.path) << entry.address;
  }
}

}  // namespace
}  // namespace zavudu

/*
 * Checks the gzip, MD5 and zip helpers through round trips and one known digest, and checks that
 * damaged, oversized or unacceptable input ends in an exception.
 */
#include <gtest/gtest.h>

#include "engine/files/archive/gzip.h"
#include "engine/files/archive/md5.h"
#include "engine/files/archive/zip_archive.h"

namespace engine {
namespace {

TEST(Gzip, RoundTripsAndRefusesBadStreams) {
  for (const std::string& bytes :
       {std::string(), std::string("a\0b", 3), std::string(99999, 'x')}) {
    EXPECT_EQ(Gunzip(Gzip(bytes)), bytes);
  }
  const std::string packed = Gzip(std::string(99999, 'x'));
  EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), std::runtime_error);
  EXPECT_THROW(Gunzip("plain text"), std::runtime_error);
  EXPECT_THROW(Gunzip(""), std::runtime_error);
  // The stream is whole but unpacks to 99,999 bytes, more than the 1000 allowed here.
  EXPECT_THROW(Gunzip(packed, 1000), std::runtime_error);
}

// This digest starts with a zero digit, which printing the number without padding would lose.
TEST(Md5, KeepsLeadingZeros) { EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661"); }

TEST(Zip, KeepsOrderAndBytes) {
  const std::vector<ZipEntry> entries = {
      {"z/last.json", std::string(70000, 'z')}, {"a.txt", ""}, {"щит.bin", {"\0\1", 2}}};
  EXPECT_EQ(ReadZip(WriteZip(entries)), entries);
  EXPECT_TRUE(ReadZip(WriteZip({})).empty());
  EXPECT_THROW(WriteZip({{"../x", ""}}), ZipError);
  EXPECT_THROW(WriteZip({{"x", ""}, {"x", ""}}), ZipError);
}

}  // namespace
}  // namespace engine

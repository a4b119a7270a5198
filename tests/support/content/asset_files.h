#pragma once

#include <string>
#include <vector>

#include "engine/files/archive/zip_archive.h"
#include "support/content/content_test.h"

namespace zavudu::testing {

/// Eight-bit mono WAV at 11025 Hz: 11025 samples last a second.
inline std::string Wav(uint32_t samples) {
  const auto number = [](uint32_t value, size_t bytes) {
    return std::string(reinterpret_cast<const char*>(&value), bytes);
  };
  return "RIFF" + number(36 + samples, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) +
         number(1, 2) + number(11025, 4) + number(11025, 4) + number(1, 2) + number(8, 2) + "data" +
         number(samples, 4) + std::string(samples, '\x80');
}

/// `ContentTest` whose files come from the download cache, where the test puts them.
class AssetFilesTest : public ContentTest {
 protected:
  /// A bundle of `entries`, served for requests of `url`.
  void CacheBundle(const std::string& url, const std::vector<engine::ZipEntry>& entries) {
    dataFolder_.Write("cache/" + url, engine::WriteZip(entries));
  }
};

}  // namespace zavudu::testing

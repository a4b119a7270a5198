#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ZipEntry {
  /// A relative path with "/" between its names.
  std::string name;
  std::string bytes;

  bool operator==(const ZipEntry&) const = default;
};

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Unpacks every file of an archive into memory, in stored order. Throws ZipError when the archive
/// is cut short or damaged, misstates a size, repeats a name, has a name that would leave its
/// folder, or unpacks past kMaxUnpackedSize.
std::vector<ZipEntry> ReadZip(std::string_view archive);

/// Packs the entries in the given order; equal entries give equal bytes. Throws ZipError for a name
/// that ReadZip would refuse.
std::string WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zavudu {

/// The statuses of the "file_download" event. A failed download also ends with `Complete`.
namespace ContentPackFileStatus {
inline constexpr int32_t StartBackground = 1;
inline constexpr int32_t StartUrgent = 2;
inline constexpr int32_t Complete = 3;
}  // namespace ContentPackFileStatus

/// The arguments of one "file_download" event.
struct FileDownloadStatisticsArgs {
  struct Argument {
    const char* name;
    /// The collector's slot key.
    const char* codeName;
    std::variant<int32_t, std::string> value;
  };

  static constexpr char NAME[] = "file_download";

  std::string GetName() const { return NAME; }
  /// Status, pack, level and file, in this order.
  std::vector<Argument> GetArguments() const {
    return {{"status", "ip0", status},
            {"pack", "ip1", pack},
            {"level", "ip2", level},
            {"file", "sp0", file}};
  }

  std::string file;
  int32_t level = 0;
  int32_t pack = 0;
  int32_t status = 0;
};

/// Where pack downloads are reported; analytics implements it and registers it under this type.
class IContentPacksStatistics {
 public:
  static constexpr int32_t FILE_DOWNLOAD = 33;

  virtual ~IContentPacksStatistics() = default;
  virtual void SendFileDownload(int32_t status, int32_t pack, int32_t level,
                                const std::string& file) = 0;
};

}  // namespace zavudu

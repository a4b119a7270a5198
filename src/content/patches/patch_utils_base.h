#pragma once

#include <string>
#include <string_view>

namespace zavudu {

/// Collects the lines of what a patch did, to be logged as one info line at the end.
class PatchUtilsBase {
 protected:
  void AddReportLine(std::string_view line);
  /// Logs the report and starts a new one.
  void LogReport();

  std::string report_;
};

}  // namespace zavudu

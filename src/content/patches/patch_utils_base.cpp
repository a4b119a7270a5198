/*
 * Builds the report line by line, with newlines only between lines, and empties it once logged.
 */
#include "content/patches/patch_utils_base.h"

#include "core/log/log.h"

namespace zavudu {

void PatchUtilsBase::AddReportLine(std::string_view line) {
  if (!report_.empty()) report_ += '\n';
  report_ += line;
}

void PatchUtilsBase::LogReport() {
  Log::Info("{0}", report_);
  report_.clear();
}

}  // namespace zavudu

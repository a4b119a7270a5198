/*
 * Shortens an oversized log by cutting out its middle.
 */
#include "core/log/log_cutter.h"

#include <string_view>

namespace zavudu::LogCutter {

std::string Cut(std::string log) {
  constexpr std::string_view kMarker = "\n\n...\n\n";
  if (log.size() <= MaxBytesToSend) return log;
  // The marker's 7 bytes come out of the head's share, leaving 51193 bytes of log before it.
  const size_t head = TakeFirstBytes - kMarker.size();
  return log.replace(head, log.size() - TakeLastBytes - head, kMarker);
}

}  // namespace zavudu::LogCutter

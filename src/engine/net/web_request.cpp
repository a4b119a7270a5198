/*
 * Reads a response's headers and progress, and closes the request with its first outcome.
 */
#include "engine/net/web_request.h"

#include <algorithm>

#include "engine/base/utf8.h"

namespace engine {

std::optional<std::string> WebRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers_) {
    if (ToLower(key) == ToLower(name)) return value;
  }
  return std::nullopt;
}

float WebRequest::Progress(uint64_t count, uint64_t total) const {
  if (done_) return 1;
  return total == 0 ? 0 : std::min(static_cast<float>(count) / static_cast<float>(total), 1.0f);
}

void WebRequest::Finish(std::string error) {
  // A transfer that ends after an abort does not replace the abort's error.
  if (std::exchange(done_, true)) return;
  // A given error wins over the status.
  error_ = error.empty() && status_ >= 400 ? "HTTP " + std::to_string(status_) : std::move(error);
}

}  // namespace engine

/*
 * Keeps one process-wide map of facts behind a mutex and hands out copies, so no caller holds a
 * reference into it.
 */
#include "core/errors/log_reporter_model.h"

#include <mutex>

namespace zavudu::LogReporterModel {
namespace {

std::mutex infoMutex;
OrderedMap<std::string, std::string> info;

}  // namespace

void Set(const std::string& key, std::string value) {
  {
    const std::lock_guard lock(infoMutex);
    info.Set(key, std::move(value));
  }
  // Raised after the lock is released, because a handler that reads the values locks the same
  // mutex.
  Modified.SafeInvoke();
}

std::optional<std::string> TryGet(const std::string& key) {
  const std::lock_guard lock(infoMutex);
  const std::string* value = info.Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

OrderedMap<std::string, std::string> GetValues() {
  const std::lock_guard lock(infoMutex);
  return info;
}

}  // namespace zavudu::LogReporterModel

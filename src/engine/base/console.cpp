/*
 * Writes log lines to standard error and passes them to listeners, with one mutex guarding the
 * state that all threads share. The lock stays held while listeners run, so other threads wait;
 * being recursive, it still lets a listener call back into the console.
 */
#include "engine/base/console.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/type_name.h"

namespace engine::console {
namespace {

struct Stream {
  std::recursive_mutex mutex;
  std::vector<Listener> listeners;
  LogLevel printThreshold = LogLevel::Info;
  bool streaming = false;
};

Stream& TheStream() {
  // Never destroyed, so that static objects may log at exit.
  static auto* stream = new Stream;
  return *stream;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  Stream& stream = TheStream();
  const std::lock_guard lock(stream.mutex);
  if (level >= stream.printThreshold) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
  // Under the lock, a flag already set means that a listener on this same thread is writing, so
  // the line stops here instead of recursing.
  if (std::exchange(stream.streaming, true)) return;
  // Walks a copy, since a listener may add or remove others.
  for (const Listener& listener : std::vector(stream.listeners)) {
    Guarded([&] { listener(level, message); });
  }
  stream.streaming = false;
}

void WriteException(const std::exception& error) {
  Write(LogLevel::Exception, fmt::format("{}: {}", TypeName(typeid(error)), error.what()));
}

void AddListener(Listener listener) {
  Stream& stream = TheStream();
  const std::lock_guard lock(stream.mutex);
  // Listeners that are empty or whose owner is gone are dropped here.
  std::erase_if(stream.listeners, [](const Listener& each) { return !each; });
  stream.listeners.push_back(std::move(listener));
}

void RemoveListener(const Listener& listener) {
  Stream& stream = TheStream();
  const std::lock_guard lock(stream.mutex);
  std::erase(stream.listeners, listener);
}

void SetPrintThreshold(LogLevel level) {
  Stream& stream = TheStream();
  const std::lock_guard lock(stream.mutex);
  stream.printThreshold = level;
}

}  // namespace engine::console

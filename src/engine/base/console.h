#pragma once

#include <exception>
#include <string_view>

#include "engine/base/delegate.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The process's console log. Every function may be called from any thread.
namespace console {

using Listener = Delegate<void(LogLevel level, std::string_view message)>;

/// Prints one line to standard error and hands it to every listener, on the calling thread. What a
/// listener itself writes is printed but not streamed.
void Write(LogLevel level, std::string_view message);
void WriteException(const std::exception& error);

/// A listener that other threads can reach must be removed before its owner ends.
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);

/// Lines below `level` are streamed but not printed. The default prints everything.
void SetPrintThreshold(LogLevel level);

}  // namespace console

/// Runs `body`; an exception from it is logged and goes no further.
template <class Body>
void Guarded(Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    console::WriteException(error);
  }
}

}  // namespace engine

#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/text/to_text.h"

namespace zavudu {

enum class LogCategory {
  File,
  Temp,
  ScriptVoxelEngine,
  NativeVoxelEngine,
  Info,
  Timestamp,
  Warning,
  Error,
  Online,
  Animation,
  Purchases,
  Max,
};

/// The logger, usable from any thread. A format holds "{0}" to "{3}" and has no styles or escapes;
/// an empty or missing argument prints "null". Lines go to the targets of `log_setup.h`, or to the
/// engine's console while there are none.
namespace Log {

void LogFormat(LogCategory category, std::string_view format,
               std::initializer_list<std::string> arguments = {});

template <class... Args>
requires(sizeof...(Args) <= 4) void Info(std::string_view format, const Args&... args) {
  LogFormat(LogCategory::Info, format, {ToText(args)...});
}

template <class... Args>
requires(sizeof...(Args) <= 4) void Warning(std::string_view format, const Args&... args) {
  LogFormat(LogCategory::Warning, format, {ToText(args)...});
}

template <class... Args>
requires(sizeof...(Args) <= 4) void Error(std::string_view format, const Args&... args) {
  LogFormat(LogCategory::Error, format, {ToText(args)...});
}

template <class... Args>
requires(sizeof...(Args) <= 4) void Purchases(std::string_view format, const Args&... args) {
  LogFormat(LogCategory::Purchases, format, {ToText(args)...});
}

/// An error line with its class, its message and the stack where it is logged, after one for the
/// nested exception when there is one. The line is the format, so placeholders in the message are
/// filled as in any other.
void Exception(const std::exception& exception);

void TempValues(std::initializer_list<std::string> values);

/// The values joined by ", ", for a quick look while debugging.
template <class... Args>
void Temp(const Args&... values) {
  TempValues({ToText(values)...});
}

/// True while any thread hands a line to the targets, so that a listener of the engine's console
/// can tell the logger's own output from the engine's.
bool Processing();

}  // namespace Log
}  // namespace zavudu

/*
 * Puts records on the engine's console: the level starts as Info, only Warning and Error raise it,
 * and the error-only target drops other categories before passing records to its base.
 */
#include "core/log/log_target.h"

#include "engine/base/console.h"

namespace zavudu {

void LogTargetConsole::AddMessage(const MessageContainer& message) {
  engine::LogLevel level = engine::LogLevel::Info;
  if (message.category == LogCategory::Warning) level = engine::LogLevel::Warning;
  if (message.category == LogCategory::Error) level = engine::LogLevel::Error;
  engine::console::Write(level, message.ToString());
}

void LogTargetErrorOnlyConsole::AddMessage(const MessageContainer& message) {
  if (message.category == LogCategory::Error) LogTargetConsole::AddMessage(message);
}

}  // namespace zavudu

#pragma once

#include <memory>

#include "core/log/message_container.h"
#include "core/ownership.h"

namespace zavudu {

/// A sink of the logger.
class LogTarget : public Tracked {
 public:
  /// Called on whichever thread logs. The record is valid only during the call.
  virtual void AddMessage(const MessageContainer& message) = 0;
  virtual void Dispose() {}
};

/// Prints warnings and errors as such on the engine's console, and all else as plain lines.
class LogTargetConsole : public LogTarget {
 public:
  void AddMessage(const MessageContainer& message) override;
};

class LogTargetErrorOnlyConsole : public LogTargetConsole {
 public:
  void AddMessage(const MessageContainer& message) override;
};

// The list of targets is not locked: change it only while no other thread logs.
namespace Log {

/// Ignores null.
void AddTarget(std::unique_ptr<LogTarget> target);
/// There are targets.
bool Inited();
/// Disposes the targets in order and drops them.
void Dispose();

}  // namespace Log
}  // namespace zavudu

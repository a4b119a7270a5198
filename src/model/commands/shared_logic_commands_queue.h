#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// Where the command runner is in a command.
class SharedLogicCommandsQueue final : public SharedObject {
 public:
  /// The controller is running.
  bool ExecutionInProgress = false;
  /// A command is being processed, up to the end of its change events.
  bool executing = false;
};

}  // namespace zavudu

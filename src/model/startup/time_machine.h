#pragma once

#include "model/commands/shared_command.h"

namespace zavudu {

/// Shifts the game's clock for good. Does nothing in a release build.
struct TimeMachineCommand : SharedCommand {
  using Controller = class TimeMachineCommandController;
  /// Seconds to add; may be negative.
  int32_t offset = 0;
};

class TimeMachineCommandController final : public SharedCommandController<TimeMachineCommand> {
 public:
  void Execute() override;
};

/// Hands the stored offset to the clock at start.
class TimeMachineActivator final : public ISharedLogicCreateUserController {
 public:
  void Create(Context& context, ISharedModelManager& modelManager) override;
};

namespace TimeMachineDebug {

void Go(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);

}  // namespace TimeMachineDebug
}  // namespace zavudu

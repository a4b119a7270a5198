#pragma once

#include "model/commands/shared_command.h"

namespace zavudu {

// The player has one timed chest at a time. These commands leave their order to the submitter.

/// Starts over with the chest `id`.
struct ActivateChestTimerCommand : SharedCommand {
  using Controller = class ActivateChestTimerCommandController;
  int32_t id = 0;
};

class ActivateChestTimerCommandController final
    : public SharedCommandController<ActivateChestTimerCommand> {
 public:
  void Execute() override;
};

struct UnlockChestWithTimerCommand : SharedCommand {
  using Controller = class UnlockChestWithTimerCommandController;
};

class UnlockChestWithTimerCommandController final
    : public SharedCommandController<UnlockChestWithTimerCommand> {
 public:
  void Execute() override;
};

/// Gives the chest's bonus, always from the same seed. Refused when the chest has no row.
struct TakeChestWithTimerCommand : SharedCommand {
  using Controller = class TakeChestWithTimerCommandController;
};

class TakeChestWithTimerCommandController final
    : public SharedCommandController<TakeChestWithTimerCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;
};

}  // namespace zavudu

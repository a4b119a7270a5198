#pragma once

#include "model/commands/shared_command.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {

struct AbTestsDeveloperSettings {
  /// When set, takes the place of every draw.
  static inline std::optional<bool> forceAbTest;
};

/// A player is put into at most one test, once, for the life of the save.
namespace AbTestsController {

/// Decides if that has not happened, and tags error reports with the test. Needs the save loaded.
void Init(Context& context);
/// The first live test, in row order, that wins its draw; empty when none does.
RowRef<AbTestEntry> TryGetActiveAbTest(const Content& content);
bool IsActiveByTime(const AbTestEntry& test);
bool DropByChance(const AbTestEntry& test);

}  // namespace AbTestsController

struct InitAbTestCommand : SharedCommand {
  using Controller = class InitAbTestCommandController;
  /// 0 for none.
  int32_t abTestId = 0;
};

class InitAbTestCommandController final : public SharedCommandController<InitAbTestCommand> {
 public:
  void Execute() override;
};

}  // namespace zavudu

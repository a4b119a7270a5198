#pragma once

#include "core/registry/executor_addon.h"
#include "model/commands/shared_command.h"

namespace zavudu {

/// Brings data that was last used before `Version` up to date, by submitting commands.
class IMigrationLogic {
 public:
  virtual ~IMigrationLogic() = default;
  /// A deploy version, "a.b.c".
  virtual std::string Version() const = 0;
  virtual void Migrate(Context& context) = 0;
};

namespace MigrationSharedHelper {

/// Runs the migrations between the data's deploy version and the current one, then stamps the data.
/// Call it only once the save is in.
void TryMigrate(Context& context);

}  // namespace MigrationSharedHelper

class MigrationsExecuterAddon final : public ExecutorAddon {
 public:
  void OnDeployLoaded(Context& context) override { MigrationSharedHelper::TryMigrate(context); }
};

/// Stamps the user's data with versions as numbers; one that is not above 0 is left as it was.
struct SetVersionsCommand : SharedCommand {
  using Controller = class SetVersionsCommandController;
  int32_t DeployVersion_ = 0;
  int32_t MigrationVersion_ = 0;
};

class SetVersionsCommandController final : public SharedCommandController<SetVersionsCommand> {
 public:
  void Execute() override;
};

}  // namespace zavudu

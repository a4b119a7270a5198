/*
 * Brings a save from its last deploy version up to the running one, then stamps it, so that the
 * next start with the same version does nothing.
 */
#include "model/startup/migrations.h"

#include "core/registry/assembly_scanner_utils.h"
#include "core/versions/version_model.h"
#include "core/versions/version_util.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/user_models.h"

namespace zavudu {

void MigrationSharedHelper::TryMigrate(Context& context) {
  const auto user =
      context.GetSharedObject<ISharedModelManager>()->GetNode<SharedUserModelSharedModel>();
  const int32_t last = user->LastDeploy();
  const int32_t current =
      VersionUtil::StringToInt(context.GetSharedObject<VersionModel>()->deployVersion);
  if (last == current) return;

  for (const auto& migration :
       AssemblyScannerUtils::CreateInstances<IMigrationLogic>(*context.assemblyScanner)) {
    const int32_t version = VersionUtil::StringToInt(migration->Version());
    // With data at 5 and a deploy at 8, migrations for 6, 7 and 8 run and one for 5 does not. For
    // data newer than the deploy none runs, but the stamp below still moves back.
    if (last < version && version <= current) migration->Migrate(context);
  }
  // Added after the migrations, so one that throws leaves the old stamp, and they run again next
  // time.
  context.GetSharedObject<ISharedCommandsManager>()->Add(
      SetVersionsCommand{.DeployVersion_ = current, .MigrationVersion_ = current});
}

void SetVersionsCommandController::Execute() {
  const auto user = Manager().GetNode<SharedUserModelSharedModel>();
  if (command.DeployVersion_ > 0) user->SetLastDeploy(command.DeployVersion_);
  if (command.MigrationVersion_ > 0) user->SetLastMigrationDeploy(command.MigrationVersion_);
}

}  // namespace zavudu

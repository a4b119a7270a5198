/*
 * Makes the model store, the clock and the command runner available under their interfaces, then
 * runs the registrars that fill `SharedLogicTypesMap`.
 */
#include "model/startup/shard_logic_addon.h"

#include "core/registry/assembly_scanner_utils.h"
#include "model/commands/shared_commands_manager.h"
#include "model/store/shared_logic_types_map.h"

namespace zavudu {

void ShardLogicAddon::Execute(Context& context) {
  context.shared.AddAlias<SharedModelManager, ISharedModelManager>();
  // A clock that is already registered under the interface is kept.
  if (!context.shared.TryGet<ITimeManager>()) {
    context.shared.AddAlias<TimeManagerWithOffset, ITimeManager>();
  }
  context.shared.AddAlias<SharedCommandsManager, ISharedCommandsManager>();
  for (const auto& types :
       AssemblyScannerUtils::CreateInstances<ISharedLogicTypesMap>(*context.assemblyScanner))
    types->Init();
}

}  // namespace zavudu

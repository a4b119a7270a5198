#include "model/startup/shard_logic_addon.h"

#include "model/commands/shared_commands_manager.h"

namespace zavudu {

void ShardLogicAddon::Execute(Context& context) {
  context.shared.AddAlias<SharedModelManager, ISharedModelManager>();
  if (!context.shared.TryGet<ITimeManager>()) {
    context.shared.AddAlias<TimeManagerWithOffset, ITimeManager>();
  }
  context.shared.AddAlias<SharedCommandsManager, ISharedCommandsManager>();
}

}  // namespace zavudu

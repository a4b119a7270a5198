#include "meta/inventory/register_inventory.h"

#include "core/registry/type_registry.h"
#include "meta/inventory/inventory_manager.h"

namespace zavudu {

void RegisterInventory(TypeRegistry& registry) {
  registry.Add<ExecutorAddon, InventoryManagerAddon>();
  registry.AddSwitches("InventoryDeveloperSettings",
                       {{"unlockAllItems", &InventoryDeveloperSettings::unlockAllItems}});
}

}  // namespace zavudu

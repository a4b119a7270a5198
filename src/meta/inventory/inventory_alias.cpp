#include "meta/inventory/inventory_alias.h"

#include "content/deploy/deploy_events.h"
#include "core/context/context.h"

namespace zavudu {

// `IItemEntry` names the item row type itself, so the store already answers links, lookups and
// maps of the interface from table "item", and a missing table is logged where it is read. There
// is nothing to register.
void InventoryAlias::OnDeployLoaded(Context&) {}

void InventoryAliasPlugin::Execute(Context& permanent) {
  context_ = &permanent;
  permanent.events.Subscribe<DeployLoaded>(this, &InventoryAliasPlugin::HandleDeployLoaded);
}

void InventoryAliasPlugin::HandleDeployLoaded() {
  if (context_) InventoryAlias::OnDeployLoaded(*context_);
}

}  // namespace zavudu

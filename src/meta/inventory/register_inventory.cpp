/*
 * Tells the type registry which inventory classes to create and under which id or key. View
 * providers are keyed by tab and snapshot controllers by item type, so the screens find them by
 * number instead of naming the classes.
 */
#include "meta/inventory/register_inventory.h"

#include "core/registry/type_registry.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_alias.h"
#include "meta/inventory/inventory_item_view_controller.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/inventory_view_providers.h"
#include "meta/inventory/ui_inventory_controller.h"
#include "meta/items/inventory_settings.h"
#include "meta/items/item_snapshot_controllers.h"
#include "tables/ids/economy_ids.h"

namespace zavudu {

namespace {

// The enum's number is the id, and it comes back as the key of the provider map, which the grid
// searches by tab and the preview by the item's TabId().
template <class Provider>
void AddViewProvider(TypeRegistry& registry, InventoryTabEnum tab) {
  registry.Add<IInventoryItemViewProvider, Provider>({.id = static_cast<int>(tab)});
}

// The id here is an item type, not a tab; the two number ranges belong to different base classes.
template <class Controller>
void AddSnapshotController(TypeRegistry& registry, int itemType) {
  registry.Add<InventoryItemSnapshotController, Controller>({.id = itemType});
}

}  // namespace

void RegisterInventory(TypeRegistry& registry) {
  registry.Add<ExecutorAddon, InventoryAliasPlugin>();
  registry.AddSwitches("InventoryDeveloperSettings",
                       {{"unlockAllItems", &InventoryDeveloperSettings::unlockAllItems},
                        {"snapshotsDebugMode", &InventoryDeveloperSettings::snapshotsDebugMode}});
  // A new tab needs its line here: without a provider the grid reports a warning and builds no
  // cells for it, and the preview shows no stats.
  AddViewProvider<UIPistolsItemViewProvider>(registry, InventoryTabEnum::Pistols);
  AddViewProvider<UIRiflesItemViewProvider>(registry, InventoryTabEnum::Rifles);
  AddViewProvider<UIMachineGunsItemViewProvider>(registry, InventoryTabEnum::MachineGuns);
  AddViewProvider<UISkinsItemViewProvider>(registry, InventoryTabEnum::Skins);
  AddViewProvider<UIMasksItemViewProvider>(registry, InventoryTabEnum::Masks);
  // Listed by name, so that a lookup by tab passes them over.
  registry.Add<IInventoryItemViewProvider, UICosmeticItemViewProvider>();
  registry.Add<IInventoryItemViewProvider, UIWeaponItemViewProvider>();
  // By item type: rifle 1, pistols 2, machine gun 3, skins 4, masks 5, bow 6.
  AddSnapshotController<RifleSnapshotController>(registry, 1);
  AddSnapshotController<PistolsSnapshotController>(registry, 2);
  AddSnapshotController<MachineGunSnapshotController>(registry, 3);
  AddSnapshotController<MobSkinSnapshotController>(registry, 4);
  AddSnapshotController<MobMaskSnapshotController>(registry, 5);
  AddSnapshotController<BowsSnapshotController>(registry, 6);
  registry.Add<SettingsItem, ZavuduInventorySettingsEntry>(
      {.key = "ZavuduInventory.ZavuduInventorySettingsEntry"});
  registry.Add<IUIInitializer, UIInventoryController>();
  // Registered under the bonus element type Item rather than under a tab or an item type.
  registry.Add<BonusElementViewController, InventoryItemBonusElementViewController>(
      {InventoryBonusElementType::Item});
  // Keyed by name: level loading looks the unlock progress up by mode and, finding none, takes
  // the campaign's.
  registry.Add<IItemUnlockProgress, CampaignItemsUnlockingManager>();
}

}  // namespace zavudu

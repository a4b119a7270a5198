/*
 * Writes the two inventory collections: owned items, keyed by their row id, and equipment, keyed
 * by tab id and holding the key of an owned item.
 */
#include "model/inventory/inventory_shared_helper.h"

#include "foundation/text/format.h"
#include "model/store/shared_model_manager.h"
#include "tables/economy/item_tables.h"

namespace zavudu::InventorySharedHelper {

void AddItem(ISharedModelManager& manager, const IItemEntry& item) {
  if (manager.GetNode<ZavuduInventoryItemSharedModel>(item.Id)) {
    Exc::Report(ExcMap::RUNTIME_WARNING,
                Format("Inventory already contains item with id {0}", item.Id));
    return;
  }
  const auto owned = std::make_shared<ZavuduInventoryItemSharedModel>(std::to_string(item.Id));
  owned->SetItemId(item.Id);
  manager.GetNodes<ZavuduInventoryItemSharedModel>().Add(owned->Id(), owned);
}

void EquipItem(ISharedModelManager& manager, const ZavuduInventoryItemSharedModel& item,
               ContentLink<InventoryTabEntry> itemType) {
  // The tab's node is made on first use and reused later. The item it held before stays owned.
  manager.GetOrAddNode<ZavuduEquipmentSharedModel>(itemType.Id())->SetItemId(item.Id());
}

}  // namespace zavudu::InventorySharedHelper

#pragma once

#include "model/schema/inventory_models.h"
#include "tables/row_types.h"

namespace zavudu {

class ISharedModelManager;

/// These write, and so are for commands and new-user hooks.
namespace InventorySharedHelper {

/// Only warns when the item is owned already.
void AddItem(ISharedModelManager& manager, const IItemEntry& item);
/// Replaces what the tab held.
void EquipItem(ISharedModelManager& manager, const ZavuduInventoryItemSharedModel& item,
               ContentLink<InventoryTabEntry> itemType);

}  // namespace InventorySharedHelper

}  // namespace zavudu

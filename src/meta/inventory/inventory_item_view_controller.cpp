/*
 * Supplies what the screens show of a granted item, starting in both methods from the item's main
 * row and doing nothing when there is none.
 */
#include "meta/inventory/inventory_item_view_controller.h"

#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "meta/items/item_snapshot_controllers.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

void InventoryItemBonusElementViewController::TryCreateGraphics(const ItemModel& itemModel,
                                                                Context& context,
                                                                ItemGraphicsCallback callback) {
  const RowRef<ItemEntry> item = ItemBonusElementModelController::GetMainEntry(itemModel);
  if (!item) return;
  // The callback is captured by value, so the lambda holds its own copy and does not depend on
  // this call's parameter.
  context.GetSharedObject<InventoryItemsGraphicsController>()->TryPrepareModel(
      *item, ModelCallback::Unowned(
                 [callback](engine::SceneObject& model) { SafeInvoke(callback, model); }));
}

void InventoryItemBonusElementViewController::OnGetViewData(
    const ItemModel& itemModel, InventoryItemBonusElementViewData& data) {
  const RowRef<ItemEntry> item = ItemBonusElementModelController::GetMainEntry(itemModel);
  if (!item) return;
  // An item without a type row keeps the icon unset but still gets its title and model.
  if (const RowRef<ItemTypesEntry> type = item->ItemType.Entry()) data.icon = type->Icon;
  data.title = item->TryGetTitle();
  data.graphics = item->ModelId;
}

}  // namespace zavudu

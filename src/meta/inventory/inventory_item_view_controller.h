#pragma once

#include "model/bonuses/bonus_element_view_controller.h"
#include "model/bonuses/element_controllers.h"

namespace zavudu {

class InventoryItemBonusElementViewData final : public ItemViewData {};

/// An inventory item: the icon of its item type, its title and its model, which the inventory's
/// graphics service prepares.
class InventoryItemBonusElementViewController final
    : public TypedBonusElementViewController<ItemBonusElementModelController, IItemEntry,
                                             InventoryItemBonusElementViewData> {
 public:
  /// The model as the inventory's previews frame it, from the graphics service of `context`.
  void TryCreateGraphics(const ItemModel& itemModel, Context& context,
                         ItemGraphicsCallback callback) override;

 protected:
  void OnGetViewData(const ItemModel& itemModel, InventoryItemBonusElementViewData& data) override;
};

}  // namespace zavudu

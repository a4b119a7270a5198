/*
 * Fills the view data of a money reward from its currency row, and leaves that data untouched when
 * the element names no currency.
 */
#include "model/bonuses/element_view_controllers.h"

namespace zavudu {

void MoneyBonusElementViewController::OnGetViewData(const ItemModel& itemModel,
                                                    ItemViewData& data) {
  const RowRef<MoneyEntry> money = MoneyBonusElementModelController::GetMainEntry(itemModel);
  if (!money) return;
  data.id = money->Id;
  data.count = itemModel.GetCount();
  data.icon = money->Icon;
  data.graphics = money->ModelId;
}

}  // namespace zavudu

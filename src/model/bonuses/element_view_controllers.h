#pragma once

#include "model/bonuses/bonus_element_view_controller.h"
#include "model/bonuses/element_controllers.h"

namespace zavudu {

/// An amount of a currency: the currency's id, icon and model, and the amount.
class MoneyBonusElementViewController final
    : public TypedBonusElementViewController<MoneyBonusElementModelController, MoneyEntry> {
 protected:
  void OnGetViewData(const ItemModel& itemModel, ItemViewData& data) override;
};

}  // namespace zavudu

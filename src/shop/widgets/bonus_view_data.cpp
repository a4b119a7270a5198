/*
 * Turns a rolled item into slot data by asking which kind of element controller handles it: money
 * brings its own icon and currency id, a plain item only its count, and everything else gives
 * none.
 */
#include "shop/widgets/bonus_view_data.h"

#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/element_controllers.h"
#include "model/bonuses/item_model.h"

namespace zavudu {

std::optional<BonusViewData> GetBonusViewData(const ItemModel& item) {
  if (!item.bonusItemEntry) return std::nullopt;
  BonusElementController& controller = item.Utils().Get(item);
  if (dynamic_cast<MoneyBonusElementModelController*>(&controller)) {
    const RowRef<MoneyEntry> money = MoneyBonusElementModelController::GetMainEntry(item);
    // A money item without a currency row has neither icon nor id to show, so it gets no slot.
    if (!money) return std::nullopt;
    return BonusViewData{.icon = money->Icon, .count = item.GetCount(), .moneyId = money->Id};
  }
  if (dynamic_cast<ItemBonusElementModelController*>(&controller))
    return BonusViewData{.count = item.GetCount()};
  return std::nullopt;
}

}  // namespace zavudu

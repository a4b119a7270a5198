#pragma once

#include <map>
#include <memory>
#include <vector>

#include "model/bonuses/item_model.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/widgets/ui_label_icon_bonus_slot.h"

namespace zavudu {

/// Rolls the bonus of each option once, shows the result in the option's slots, and sells exactly
/// that result for as long as the widget lives.
class ShopConstructorBonusesComponent final
    : public ShopConstructorComponent<ShopConstructorBonus> {
 public:
  /// Buys the option with the items shown; false when the option has no rolled list.
  bool TryAddBonuses(int32_t index);
  const std::map<int32_t, ItemList>& Bonuses() const { return bonuses_; }
  /// Empty for an index without slots.
  const std::vector<std::unique_ptr<UILabelIconBonusSlot>>& GetSlots(int32_t index) const;

 private:
  void OnInit(const std::vector<ShopConstructorBonus*>& views) override;
  void InitBonus(const ShopConstructorBonus& view, const ShopItemBonusesEntry& row);

  std::map<int32_t, std::vector<std::unique_ptr<UILabelIconBonusSlot>>> slots_;
  std::map<int32_t, ItemList> bonuses_;
};

}  // namespace zavudu

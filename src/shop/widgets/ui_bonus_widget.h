#pragma once

#include <memory>
#include <vector>

#include "core/context/disposable_list.h"
#include "shop/widgets/ui_label_icon_bonus_slot.h"

namespace zavudu {

/// A bonus shown in a list of slots outside a shop widget, as the subscription's daily reward is.
class UIBonusWidget final : public DisposableList {
 public:
  UIBonusWidget(const std::vector<Ref<LabelIconHierarchy>>& hierarchy, Context& context);

  /// Rolls the bonus for display and shows it.
  void InitBonus(const BonusEntry& bonus);
  /// Slot i shows item i, or hides when there is none.
  void InitBonus(const std::vector<std::shared_ptr<ItemModel>>& items);
  /// Flies each shown currency to the header; the callback goes with the first icons, and runs at
  /// once when nothing flies, so that the caller's finishing step always comes.
  void SendFlyingIcons(Action callback);

  const std::vector<std::unique_ptr<UILabelIconBonusSlot>>& Slots() const { return slots_; }

 private:
  Context* context_;
  std::vector<std::unique_ptr<UILabelIconBonusSlot>> slots_;
};

}  // namespace zavudu

/*
 * Fills a fixed set of slots with the items of a bonus. The slots are made once in the constructor
 * and refilled by each `InitBonus`, and `SendFlyingIcons` works from what they show at that
 * moment.
 */
#include "shop/widgets/ui_bonus_widget.h"

#include "core/events/safe_invoke.h"

namespace zavudu {

UIBonusWidget::UIBonusWidget(const std::vector<Ref<LabelIconHierarchy>>& hierarchy,
                             Context& context)
    : context_(&context) {
  for (const Ref<LabelIconHierarchy>& view : hierarchy) {
    // Null views are skipped and the numbering closes up: views A, null, B give slots 0 and 1, so
    // item 1 lands in B.
    if (view) slots_.push_back(std::make_unique<UILabelIconBonusSlot>(*view, context));
  }
}

void UIBonusWidget::InitBonus(const BonusEntry& bonus) {
  InitBonus(RollForDisplay(*context_, bonus).shown);
}

void UIBonusWidget::InitBonus(const std::vector<std::shared_ptr<ItemModel>>& items) {
  // Items beyond the last slot are not shown: of 5 items in 3 slots, items 3 and 4 are left out.
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (i < items.size()) {
      slots_[i]->Init(items[i]);
    } else {
      slots_[i]->SetActive(false);
    }
  }
}

void UIBonusWidget::SendFlyingIcons(Action callback) {
  // Nothing flying would leave a caller that waits for the icons stuck.
  Action copy = callback;
  if (!SendSlotsFlyingIcons(*context_, slots_, std::move(callback))) SafeInvoke(copy);
}

}  // namespace zavudu

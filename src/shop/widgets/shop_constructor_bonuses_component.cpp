/*
 * Rolls the bonus of each option, fills its slots and keeps the full result for the purchase.
 * Slots and rolled lists are held in two maps under the same option index, which the purchase part
 * and the flying icons use to reach them.
 */
#include "shop/widgets/shop_constructor_bonuses_component.h"

#include "core/context/context.h"
#include "model/commands/shared_commands_manager.h"
#include "model/shop/shop_commands.h"
#include "tables/economy/bonus_tables.h"

namespace zavudu {

void ShopConstructorBonusesComponent::OnInit(const std::vector<ShopConstructorBonus*>& views) {
  // Slots are built for all views before any row is rolled, because InitBonus reads them from
  // slots_.
  for (ShopConstructorBonus* view : views) {
    auto& slots = slots_[view->index];
    slots.clear();
    for (const Ref<LabelIconHierarchy>& item : view->items) {
      if (item)
        slots.push_back(std::make_unique<UILabelIconBonusSlot>(*item, master_->GetContext()));
    }
  }
  for (const RowRef<ShopItemBonusesEntry>& row : master_->Entry()->Bonuses.Items()) {
    for (ShopConstructorBonus* view : views) {
      if (view->index == row->Index) InitBonus(*view, *row);
    }
  }
}

void ShopConstructorBonusesComponent::InitBonus(const ShopConstructorBonus& view,
                                                const ShopItemBonusesEntry& row) {
  const RowRef<BonusEntry> bonus = row.Bonus;
  DisplayRoll roll;
  // A row without a bonus leaves the roll empty, so all its slots are hidden.
  if (bonus) roll = RollForDisplay(master_->GetContext(), *bonus);
  const auto& slots = slots_[view.index];
  for (size_t i = 0; i < slots.size(); ++i) {
    // With 3 slots and 2 shown items, the third slot is hidden.
    if (i >= roll.shown.size()) {
      slots[i]->SetActive(false);
      continue;
    }
    slots[i]->Init(roll.shown[i]);
    // Skips a zero multiplier, which would divide by zero. A count of 500 with a multiplier of 2
    // gives 250 as the second label.
    if (row.BonusMultiplier > 0)
      slots[i]->SetSecondLabel(
          std::to_string(static_cast<int64_t>(roll.shown[i]->count() / row.BonusMultiplier)));
  }
  // Keeps all items, not only the shown ones, so that a purchase also grants those without a slot.
  bonuses_[view.index] = std::move(roll.all);
}

const std::vector<std::unique_ptr<UILabelIconBonusSlot>>& ShopConstructorBonusesComponent::GetSlots(
    int32_t index) const {
  static const std::vector<std::unique_ptr<UILabelIconBonusSlot>> kNone;
  const auto found = slots_.find(index);
  return found == slots_.end() ? kNone : found->second;
}

bool ShopConstructorBonusesComponent::TryAddBonuses(int32_t index) {
  const auto found = bonuses_.find(index);
  if (found == bonuses_.end()) return false;
  master_->GetContext().GetSharedObject<ISharedCommandsManager>()->Add(PurchaseShopItemCommand{
      .shopItemId = master_->Entry()->Id, .bonusIndex = index, .customBonusesList = found->second});
  return true;
}

}  // namespace zavudu

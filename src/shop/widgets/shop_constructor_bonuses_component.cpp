#include "shop/widgets/shop_constructor_bonuses_component.h"

#include "core/context/context.h"
#include "model/bonuses/bonus_roll.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_utils.h"
#include "model/shop/shop_commands.h"
#include "tables/economy/bonus_tables.h"

namespace zavudu {

void ShopConstructorBonusesComponent::OnInit(const std::vector<ShopConstructorBonus*>& views) {
  for (ShopConstructorBonus* view : views) slots_[view->index] = view->items;
  for (const RowRef<ShopItemBonusesEntry>& row : master_->Entry()->Bonuses.Items()) {
    for (ShopConstructorBonus* view : views) {
      if (view->index == row->Index) InitBonus(*view, *row);
    }
  }
}

void ShopConstructorBonusesComponent::InitBonus(const ShopConstructorBonus& view,
                                                const ShopItemBonusesEntry& row) {
  const RowRef<BonusEntry> bonus = row.Bonus;
  ItemList rolled;
  if (bonus) rolled = master_->GetContext().GetSharedObject<BonusRoll>()->RollItems(*bonus);
  const auto& slots = slots_[view.index];
  for (size_t i = 0; i < slots.size(); ++i) {
    const Ref<LabelIconHierarchy>& slot = slots[i];
    if (!slot) continue;
    slot->SetActive(i < rolled.size());
    if (slot->SecondLabel) slot->SecondLabel->Object().SetActive(false);
    if (i >= rolled.size()) continue;
    const int32_t count = rolled[i]->count();
    if (slot->Label) slot->Label->SetText(slot->prefix + MoneyUtils::FormatNumber(count));
    if (row.BonusMultiplier > 0 && slot->SecondLabel) {
      slot->SecondLabel->SetText(std::to_string(static_cast<int64_t>(count / row.BonusMultiplier)));
      slot->SecondLabel->Object().SetActive(true);
    }
  }
  bonuses_[view.index] = std::move(rolled);
}

bool ShopConstructorBonusesComponent::TryAddBonuses(int32_t index) {
  const auto found = bonuses_.find(index);
  if (found == bonuses_.end()) return false;
  master_->GetContext().GetSharedObject<ISharedCommandsManager>()->Add(PurchaseShopItemCommand{
      .shopItemId = master_->Entry()->Id, .bonusIndex = index, .customBonusesList = found->second});
  return true;
}

}  // namespace zavudu

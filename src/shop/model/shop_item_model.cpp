/*
 * Answers whether one shop row can be sold now and whether the player has looked at it. Purchases
 * and ownership come from the shared model and are read afresh on each call, while the viewed mark
 * lives in `LocalData`. `Active` joins the purchase record, the ownership check and the row's
 * condition.
 */
#include "shop/model/shop_item_model.h"

#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "core/time/time_manager.h"
#include "model/conditions/conditions_shared_logic_utils.h"
#include "model/schema/inventory_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/ids/economy_ids.h"

namespace zavudu {
namespace {

/// True when all that the shop item grants are items and the player owns each: a weapon that the
/// armory sold him already is not sold again here, where he would pay and get nothing.
bool OwnsAllItGrants(const ISharedModelManager& manager, const ShopItemsEntry& item) {
  // Stays false when there are no elements at all, so an item that grants nothing does not count
  // as owned.
  bool any = false;
  for (const RowRef<ShopItemBonusesEntry>& row : item.Bonuses.Items()) {
    const RowRef<BonusEntry> bonus = row->Bonus.Entry();
    if (!bonus) return false;
    for (const RowRef<BonusElementsEntry>& element : bonus->Elements.Items()) {
      const RowRef<BonusElementTypeEntry> type = element->Type.Entry();
      // One element of another type is enough to keep the item on sale, even if the player owns
      // the rest.
      if (!type || type->TechTitle != InventoryBonusElementType::Item) return false;
      if (!manager.GetNode<ZavuduInventoryItemSharedModel>(element->ObjectId())) return false;
      any = true;
    }
  }
  return any;
}

}  // namespace

ShopItemModel::ShopItemModel(Context& context, RowRef<ShopInnerItemsEntry> entry)
    : context_(&context),
      manager_(context.GetSharedObject<ISharedModelManager>()),
      timeManager_(context.GetSharedObject<ITimeManager>()),
      entry_(std::move(entry)) {}

std::shared_ptr<ShopItemSharedModel> ShopItemModel::SharedModel() const {
  return manager_->GetNode<ShopItemSharedModel>(entry_->ShopItem.Id());
}

bool ShopItemModel::Bought() const {
  const auto record = SharedModel();
  // A record alone proves no purchase, as an offer can create one too; the count decides.
  return record && record->PurchaseCount() > 0;
}

bool ShopItemModel::Active() const {
  const RowRef<ShopItemsEntry> item = entry_->ShopItem;
  // Consumables skip both the purchase and the ownership checks, so they can be bought again as
  // long as the condition holds.
  if (item && item->Consumable) return CheckCondition();
  return !Bought() && !(item && OwnsAllItGrants(*manager_, *item)) && CheckCondition();
}

bool ShopItemModel::CheckCondition() const {
  const RowRef<ConditionalObjectsEntry> condition = entry_->Condition;
  if (!condition) return true;
  return ConditionsSharedLogicUtils::CheckObject(
      SharedConditionArgs::Object(*manager_, *timeManager_, condition));
}

std::string ShopItemModel::ViewedKey() const {
  // Row 12 gives "SHOP_ITEM_VIEWED_12".
  return VIEWED_STATUS_KEY + std::to_string(entry_->Id);
}

bool ShopItemModel::ViewedStatus() const { return LocalData::GetValueSafe(ViewedKey(), false); }

void ShopItemModel::SetViewedStatus(bool viewed) { LocalData::SetValue(ViewedKey(), viewed); }

void ShopItemModel::SetViewed() {
  // Stored before the event is raised, so a listener that reads `ViewedStatus` already gets true.
  // `SetViewedStatus` alone tells nobody.
  SetViewedStatus(true);
  ViewedStatusChanged.SafeInvoke(true);
}

}  // namespace zavudu

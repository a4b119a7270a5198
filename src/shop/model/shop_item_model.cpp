#include "shop/model/shop_item_model.h"

#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "core/time/time_manager.h"
#include "model/conditions/conditions_shared_logic_utils.h"
#include "model/store/shared_model_manager.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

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
  return record && record->PurchaseCount() > 0;
}

bool ShopItemModel::Active() const {
  const RowRef<ShopItemsEntry> item = entry_->ShopItem;
  return ((item && item->Consumable) || !Bought()) && CheckCondition();
}

bool ShopItemModel::CheckCondition() const {
  const RowRef<ConditionalObjectsEntry> condition = entry_->Condition;
  if (!condition) return true;
  return ConditionsSharedLogicUtils::CheckObject(
      SharedConditionArgs::Object(*manager_, *timeManager_, condition));
}

std::string ShopItemModel::ViewedKey() const {
  return VIEWED_STATUS_KEY + std::to_string(entry_->Id);
}

bool ShopItemModel::ViewedStatus() const { return LocalData::GetValueSafe(ViewedKey(), false); }

void ShopItemModel::SetViewedStatus(bool viewed) { LocalData::SetValue(ViewedKey(), viewed); }

void ShopItemModel::SetViewed() {
  SetViewedStatus(true);
  ViewedStatusChanged.SafeInvoke(true);
}

}  // namespace zavudu

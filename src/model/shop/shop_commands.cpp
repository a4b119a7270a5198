/*
 * Checks and carries out the commands that buy a shop item, start its discount and count purchases
 * for real money. For the first two, Validate looks up the rows and records and keeps what it
 * finds in the controller, and Execute works from those members without looking again. So Execute
 * needs a Validate that returned true on the same controller object before it.
 */
#include "model/shop/shop_commands.h"

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "model/bonuses/bonus_shared_helper.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "model/schema/user_models.h"
#include "model/shop/shop_shared_helper.h"

namespace zavudu {
namespace {

std::string NotFound(int32_t id) { return Format("No shop item found with id {0}", id); }

/// Throws for a price row without a batch, which must not make the option free.
MoneyBatch PriceOf(const ShopItemsEntry& item, int32_t option) {
  // Rows with the same index add up, and an option with no row at all leaves the batch empty.
  MoneyBatch price;
  for (const auto& row : item.Price) {
    if (row->Index == option) price.Add(MoneyBatch(*row->Price));
  }
  return price;
}

}  // namespace

bool PurchaseShopItemCommandController::Validate(ExceptionArgs& exception) {
  const auto refuse = [&](std::string title) {
    return Refuse(exception, std::move(title), ExcMap::CONTENT_MISSING_DATA);
  };
  const int32_t id = command.shopItemId;
  shopItem_ = GetContent().Get<ShopItemsEntry>(id);
  if (!shopItem_) return refuse(NotFound(id));

  const auto record = Manager().GetNode<ShopItemSharedModel>(id);
  // A record alone does not block a purchase: one that `AddShopItem` made without a purchase has a
  // count of 0, so an item offered afresh can be bought once more.
  if (!shopItem_->Consumable && record && record->PurchaseCount() > 0) {
    return Refuse(exception,
                  Format("trying to purchase non-consumable shop item {0} multiple times", id));
  }
  price_ = PriceOf(*shopItem_, command.bonusIndex);
  if (!MoneyUtils::IsEnoughMoney(Manager(), price_)) {
    return refuse(Format("Not enough money to buy item {0}: {1}", id,
                         MoneyUtils::GetMoneyRequired(Manager(), price_)));
  }
  if (shopItem_->Subscription) return true;

  // Rolled before anything is spent, so a bonus that cannot be rolled refuses the purchase with
  // the money untouched.
  const auto items = ItemsToGive();
  if (!items) return refuse(Format("Unable to roll the bonus of shop item {0}", id));
  items_ = *items;
  return true;
}

std::optional<ItemList> PurchaseShopItemCommandController::ItemsToGive() const {
  if (command.customBonusesList) return command.customBonusesList;
  const auto& bonuses = shopItem_->BonusesByIndex();
  const auto found = bonuses.find(command.bonusIndex);
  // An option without a bonus is still a valid purchase and gives an empty list; only a failed
  // roll yields nothing, which Validate refuses.
  const RowRef<BonusEntry> bonus = found == bonuses.end() ? RowRef<BonusEntry>() : found->second;
  return bonus ? BonusSharedHelper::TryRoll(GetContext(), bonus) : ItemList();
}

void PurchaseShopItemCommandController::Execute() {
  MoneySharedHelper::SpendMoney(Manager(), price_);
  if (shopItem_->Subscription) return;
  BonusSharedHelper::Grant(GetContext(), Manager(), items_);
  // The record is replaced, not added to: after a third purchase of a consumable through this
  // command the count is 1 again, not 3.
  ShopSharedHelper::AddShopItem(Manager(), TimeManager(), command.shopItemId, true);
}

bool SetShopItemDicountTimerCommandController::Validate(ExceptionArgs& exception) {
  const int32_t id = command.shopItemId;
  if (!GetContent().Get<ShopItemsEntry>(id))
    return Refuse(exception, NotFound(id), ExcMap::CONTENT_MISSING_DATA);
  sharedModel_ = Manager().GetNode<ShopItemSharedModel>(id);
  return sharedModel_ || Refuse(exception, Format("Shop item model {0} not found", id));
}

void SetShopItemDicountTimerCommandController::Execute() {
  // A second start that waited behind the first leaves the running discount as it is.
  if (sharedModel_->DiscountEndTimestamp() != 0) return;
  sharedModel_->SetDiscountEndTimestamp(command.timestamp);
}

void IncrementIapIndexCommandController::Execute() {
  const auto user = Manager().GetNode<UserSharedModel>();
  user->SetIapIndex(user->IapIndex() + 1);
}

}  // namespace zavudu

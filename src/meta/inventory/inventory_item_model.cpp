/*
 * Joins one inventory row with the item its bonus grants and with the player's saved state. The
 * constructor rolls the bonus once and keeps the item, its row and its view data; the state
 * queries then look up the model nodes anew on each call. Ownership is the base of several of
 * them: it is the presence of a node under the granted item's id, which equipping and purchase
 * checks both ask for.
 */
#include "meta/inventory/inventory_item_model.h"

#include "core/storage/local_data.h"
#include "meta/inventory/inventory_item_view_controller.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_roll.h"
#include "model/bonuses/element_controllers.h"
#include "model/bonuses/item_model.h"
#include "model/money/money_utils.h"
#include "model/schema/campaign_models.h"
#include "model/schema/inventory_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

InventoryItemModel::InventoryItemModel(RowRef<InventoryItemEntry> entry, Context& context)
    : context_(&context),
      manager_(context.GetSharedObject<ISharedModelManager>().Get()),
      Entry(std::move(entry)),
      Price(Entry->Price.Entry()) {
  BonusRollArgs args;
  args.bonusId = Entry->Bonus.Id();
  const ItemList items = context.GetSharedObject<BonusRoll>()->RollItems(args);
  // Leaving here keeps the item, its row and the view data empty, and an empty `ItemEntry` is what
  // the inventory manager tests to drop the row.
  if (items.size() != 1) return;
  BonusItem = items.front();
  auto* controller =
      dynamic_cast<ItemBonusElementModelController*>(&BonusItem->Utils().Get(*BonusItem));
  // A single element of another kind, such as one that is not an item, also leaves `ItemEntry`
  // empty, though `BonusItem` is then set.
  if (!controller) return;
  ItemEntry = ItemBonusElementModelController::GetMainEntry(*BonusItem);
  InventoryItemBonusElementViewController view;
  view.Init(*controller);
  ViewData = view.GetData(*BonusItem);
}

std::shared_ptr<ZavuduInventoryItemSharedModel> InventoryItemModel::SharedModel() const {
  // Without a granted item there is no id to look up, so the row counts as not owned.
  return ItemEntry ? manager_->GetNode<ZavuduInventoryItemSharedModel>(ItemEntry.Id()) : nullptr;
}

bool InventoryItemModel::Equipped() const {
  const auto owned = SharedModel();
  if (!owned) return false;
  const auto equipment = manager_->GetNode<ZavuduEquipmentSharedModel>(TabId());
  // Equipment is stored per tab, under the tab's id, so at most one item of a tab can match.
  return equipment && equipment->ItemId() == owned->Key();
}

bool InventoryItemModel::Locked() const {
  if (InventoryDeveloperSettings::unlockAllItems) return false;
  // The level itself is enough: with an `UnlockLevel` of 5, 4 completed levels leave the item
  // locked and 5 open it.
  return manager_->GetNode<ZavuduCampaignSharedModel>()->TotalLevelsComplete() < Entry->UnlockLevel;
}

int32_t InventoryItemModel::TabId() const { return Entry->InventoryTab.Id(); }

bool InventoryItemModel::IsCosmetic() const {
  return TabId() == static_cast<int32_t>(InventoryTabEnum::Masks) ||
         TabId() == static_cast<int32_t>(InventoryTabEnum::Skins);
}

bool InventoryItemModel::IsDefaultItem() const { return Entry->DefaultItem; }

bool InventoryItemModel::ForAds() const {
  const RowRef<MoneyBatchEntry> price = Entry->Price.Entry();
  return price && price->ForAds;
}

Ref<ZavuduOfferModel> InventoryItemModel::Offer() const {
  if (!Entry->Offer.Entry()) return {};
  const auto offers = context_->TryGetSharedObject<ZavuduOffersManager>();
  return offers ? offers->TryGetOffer(Entry->Offer.Id()) : Ref<ZavuduOfferModel>();
}

std::optional<std::string> InventoryItemModel::OfferPrice() const {
  const Ref<ZavuduOfferModel> offer = Offer();
  return offer ? offer->LocalizedPrice() : std::nullopt;
}

bool InventoryItemModel::IsEnoughMoney() const {
  return MoneyUtils::IsEnoughMoney(*manager_, Price);
}

bool InventoryItemModel::IsAvailableForPurchase() const {
  if (Bought()) return false;
  if (IsEnoughMoney() || Price.IsEmpty()) return true;
  const RowRef<MoneyEntry>& currency = Price.LastValue.Entry();
  // A player short of money can still go on to buy the currency, provided its row links a shop
  // item; an id of 0 means no link.
  return currency && currency->ShopItem.Id() != 0;
}

std::string InventoryItemModel::ViewedStatusKey() const {
  // Uses the id of the inventory row, not of the granted item. The text is the storage key, so
  // changing it would make items already viewed count as new.
  return "ITEM_VIEWED_" + std::to_string(Entry->Id);
}

bool InventoryItemModel::ViewedStatus() const {
  return LocalData::GetValueSafe<bool>(ViewedStatusKey(), false);
}

void InventoryItemModel::SetViewed() {
  LocalData::SetValue<bool>(ViewedStatusKey(), true);
  // Raised after the value is stored, so a listener that asks `ViewedStatus` already gets true.
  ViewedStatusChanged.SafeInvoke(true);
}

std::string InventoryItemModel::Title() const {
  return ViewData ? ViewData->title.value_or(std::string()) : std::string();
}

RowRef<RarityEntry> InventoryItemModel::Rarity() const {
  return ViewData ? ViewData->rarity : RowRef<RarityEntry>();
}

}  // namespace zavudu

/*
 * Decides which single action an item offers and carries out its purchase. PurchaseInventoryItem
 * sends the command first and only then, if the command was accepted, reports to the statistics
 * and plays the sound, so a refusal leaves no trace in either.
 */
#include "meta/inventory/item_purchase.h"

#include "assets/audio/audio_manager.h"
#include "gameplay/settings/game_constants.h"
#include "meta/inventory/inventory_item_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/inventory/inventory_commands.h"
#include "services/statistics/senders/universal_statistics.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

namespace {

// Names what was paid with: "ads" wins over any price, and an empty price or a missing currency
// row gives no name. For a price of several values only the last one counts.
EventText ResourceName(const InventoryItemModel& item, bool forAds) {
  if (forAds) return "ads";
  if (item.Price.IsEmpty()) return std::nullopt;
  const RowRef<MoneyEntry>& currency = item.Price.LastValue.Entry();
  return currency ? EventText(currency->TechTitle) : std::nullopt;
}

void ReportPurchase(Context& context, const InventoryItemModel& item, bool forAds) {
  const RowRef<ItemTypesEntry> type = item.ItemEntry->ItemType.Entry();
  context.GetSharedObject<UniversalStatistics>()->SendPurchase(
      {.orderId = std::nullopt,
       .itemId = std::to_string(item.Entry->Id),
       .category = type ? EventText(type->TechTitle) : std::nullopt,
       .resourceName = ResourceName(item, forAds)});
  // Sound is optional here: without an audio manager the purchase is still reported.
  if (const auto audio = context.TryGetSharedObject<AudioManager>()) {
    audio->PlaySound(SoundArgs(ZavuduGameMainSoundGroups::Purchase));
  }
}

}  // namespace

// The order of the tests decides: a locked item with a running offer still gives None, and an
// owned one never shows its offer.
ItemButtonState GetButtonState(const InventoryItemModel& item) {
  if (item.Locked()) return ItemButtonState::None;
  if (item.Bought()) return item.Equipped() ? ItemButtonState::Equipped : ItemButtonState::Equip;
  if (item.Offer()) return ItemButtonState::Offer;
  return item.ForAds() ? ItemButtonState::Ads : ItemButtonState::Purchase;
}

bool PurchaseInventoryItem(Context& context, const InventoryItemModel& item, bool forAds) {
  PurchaseInventoryItemCommand purchase;
  purchase.InventoryItemId = item.Entry->Id;
  purchase.forAds = forAds;
  const auto command = context.GetSharedObject<ISharedCommandsManager>()->Add(std::move(purchase));
  if (!command->Accepted()) return false;
  ReportPurchase(context, item, forAds);
  return true;
}

}  // namespace zavudu

/*
 * Owns the item models of the inventory and answers searches over them, built on first use and
 * then kept. Equipping goes through a command, followed by the event, the sound and the
 * statistics. Once the game has loaded, the manager also listens to the owned item nodes and
 * equips an item whose node is reported as modified.
 */
#include "meta/inventory/inventory_manager.h"

#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "content/store/content.h"
#include "foundation/text/format.h"
#include "gameplay/settings/game_constants.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "model/commands/shared_commands_manager.h"
#include "model/inventory/inventory_commands.h"
#include "model/schema/inventory_models.h"
#include "model/store/shared_model_manager.h"
#include "services/game_loaded_event.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

void InventoryManager::Initialize() {
  AddDisposable(
      context->events.Subscribe<GameLoadedGlobalEvent>(this, &InventoryManager::HandleGameLoaded));
}

const std::vector<std::unique_ptr<InventoryItemModel>>& InventoryManager::AllItems() {
  // The flag is set before the build, so the list is built by the first call only; that call must
  // come when the content can be found.
  if (std::exchange(built_, true)) return allItems_;
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return allItems_;
  for (const RowRef<InventoryItemEntry>& row : content->GetMap<InventoryItemEntry>()) {
    auto item = std::make_unique<InventoryItemModel>(row, *context);
    // `Equip` and the slot search read `ItemEntry` unchecked, so a row without it must not get
    // into the list.
    if (!item->ItemEntry) {
      Exc::Report("INVENTORY_ITEM",
                  Format("Inventory item {0} does not grant exactly one item", row.Id()));
      continue;
    }
    // Each model has its own allocation, so the raw pointers handed out stay valid while the
    // vector grows.
    allItems_.push_back(std::move(item));
  }
  return allItems_;
}

const std::vector<InventoryItemModel*>& InventoryManager::GetFilteredItems(InventoryTabEnum tab) {
  // A tab is filtered and sorted once; an empty result is kept too.
  if (const auto found = filteredItems_.find(tab); found != filteredItems_.end()) {
    return found->second;
  }
  std::vector<InventoryItemModel*>& items = filteredItems_[tab];
  for (const auto& item : AllItems()) {
    if (item->TabId() == static_cast<int32_t>(tab)) items.push_back(item.get());
  }
  // The stable sort keeps rows of equal unlock level in content order.
  std::stable_sort(items.begin(), items.end(),
                   [](auto* a, auto* b) { return a->Entry->UnlockLevel < b->Entry->UnlockLevel; });
  return items;
}

InventoryItemModel* InventoryManager::GetItemWithItemId(int32_t itemId) {
  for (const auto& item : AllItems()) {
    // Compares the id of the granted item, which is not the id of the inventory row.
    if (item->ItemEntry.Id() == itemId) return item.get();
  }
  return nullptr;
}

InventoryItemModel* InventoryManager::GetItemWithBonus(ContentLink<BonusEntry> bonus) {
  for (const auto& item : AllItems()) {
    if (item->Entry->Bonus.Id() == bonus.Id()) return item.get();
  }
  return nullptr;
}

InventoryItemModel* InventoryManager::GetEquippedSlotItem(ContentLink<SlotsEntry> slot,
                                                          InventoryTabEnum tab) {
  for (const auto& item : AllItems()) {
    if (!item->Equipped() || item->ItemEntry->Slot.Id() != slot.Id()) continue;
    // `None` accepts an item of any tab, so that only the slot decides.
    if (tab == InventoryTabEnum::None || item->TabId() == static_cast<int32_t>(tab)) {
      return item.get();
    }
  }
  return nullptr;
}

void InventoryManager::Equip(InventoryItemModel& item, bool playSound) {
  // Read before the command is added, since afterwards the search could find the new item instead
  // of the one it replaces.
  const InventoryItemModel* previous =
      GetEquippedSlotItem(item.ItemEntry->Slot, InventoryTabEnum::None);
  EquipInventoryItemCommand command;
  command.itemId = std::to_string(item.ItemEntry.Id());
  // The tab id is also the key under which `Equipped` looks for the equipment.
  command.itemType = item.TabId();
  GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
  OnEquip.SafeInvoke(item);
  if (const auto audio = playSound ? TryGetSharedObject<AudioManager>() : nullptr)
    audio->PlaySound(SoundArgs(ZavuduGameMainSoundGroups::EquipSound));
  const RowRef<ItemTypesEntry> type = item.ItemEntry->ItemType.Entry();
  GetSharedObject<ZavuduStatistics>()->SendItems(
      {.activatedItemName = std::to_string(item.Entry->Id),
       .activatedItemCategory = type ? type->TechTitle : std::string(),
       .deactivatedItemName =
           previous ? EventText(std::to_string(previous->Entry->Id)) : std::nullopt});
}

void InventoryManager::HandleGameLoaded() {
  // A repeated load event must not subscribe again, or one change would equip the item and send
  // its statistics twice.
  if (std::exchange(listening_, true)) return;
  auto& owned = GetSharedObject<ISharedModelManager>()->GetNodes<ZavuduInventoryItemSharedModel>();
  AddDisposable(owned.ModifiedEvent.Subscribe(this, &InventoryManager::HandleItemsModified));
}

void InventoryManager::HandleItemsModified(
    const std::shared_ptr<ZavuduInventoryItemSharedModel>& item, bool removed) {
  if (removed) return;
  // An owned item without an inventory row is ignored. The others are equipped silently, as no tap
  // on an equip button led here.
  if (InventoryItemModel* model = GetItemWithItemId(item->ItemId())) Equip(*model, false);
}

}  // namespace zavudu

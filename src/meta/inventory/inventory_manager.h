#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "meta/inventory/inventory_item_model.h"

namespace zavudu {

/// Every inventory item of the content, by tab, item or bonus; it equips them, and equips every
/// item granted after the game has loaded. A service of "Permanent", made when "Permanent" is built
/// so that it hears `GameLoadedGlobalEvent`.
class InventoryManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// In table order. A row whose bonus does not roll to exactly one item is reported and left out.
  const std::vector<std::unique_ptr<InventoryItemModel>>& AllItems();
  /// Of the tab, by ascending `UnlockLevel`.
  const std::vector<InventoryItemModel*>& GetFilteredItems(InventoryTabEnum tab);
  /// None when nothing matches, as for the next two.
  InventoryItemModel* GetItemWithItemId(int32_t itemId);
  InventoryItemModel* GetItemWithBonus(ContentLink<BonusEntry> bonus);
  /// Equipped in that slot, and of that tab unless it is `None`.
  InventoryItemModel* GetEquippedSlotItem(ContentLink<SlotsEntry> slot, InventoryTabEnum tab);
  /// Queues the equip command, raises `OnEquip` and reports the change.
  void Equip(InventoryItemModel& item, bool playSound);

  Event<InventoryItemModel&> OnEquip;

 protected:
  void Initialize() override;

 private:
  void HandleGameLoaded();
  void HandleItemsModified(const std::shared_ptr<ZavuduInventoryItemSharedModel>& item,
                           bool removed);

  std::map<InventoryTabEnum, std::vector<InventoryItemModel*>> filteredItems_;
  std::vector<std::unique_ptr<InventoryItemModel>> allItems_;
  bool built_ = false;
  bool listening_ = false;
};

}  // namespace zavudu

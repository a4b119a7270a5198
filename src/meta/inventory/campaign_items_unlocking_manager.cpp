/*
 * Picks the inventory item that the campaign is working towards and expresses the distance as
 * steps, both from the furthest level reached.
 */
#include "meta/inventory/campaign_items_unlocking_manager.h"

#include <algorithm>

#include "meta/inventory/inventory_manager.h"
#include "model/levels/levels_shared_helper.h"
#include "model/store/shared_model_manager.h"
#include "tables/economy/inventory_tables.h"

namespace zavudu {

int32_t CampaignItemsUnlockingManager::GetCampaignProgress() const {
  // The furthest the campaign has come: a lost stage, played again, unlocks nothing a second time.
  return LevelsSharedHelper::LevelsReached(*GetSharedObject<ISharedModelManager>());
}

// The returned pointer belongs to the inventory manager. The candidate list is cleared on each
// call, so nothing carries over from an earlier progress.
InventoryItemModel* CampaignItemsUnlockingManager::GetCurrentItem(bool justUnlocked) {
  const int32_t progress = GetCampaignProgress();
  cachedItems_.clear();
  for (const auto& item : GetSharedObject<InventoryManager>()->AllItems()) {
    const InventoryItemEntry& row = *item->Entry;
    // A `ShowLevel` of 0 means the item is not announced at all.
    if (item->Bought() || row.DontShowOnWinWindow || row.HideIfNotHave || row.ShowLevel == 0 ||
        row.ShowLevel > progress || progress > row.UnlockLevel) {
      continue;
    }
    if (row.UnlockLevel == progress) return item.get();
    if (!justUnlocked) cachedItems_.push_back(item.get());
  }
  if (cachedItems_.empty()) return nullptr;
  return *std::min_element(cachedItems_.begin(), cachedItems_.end(), [](auto* a, auto* b) {
    return a->Entry->ShowLevel < b->Entry->ShowLevel;
  });
}

std::optional<LockedRewardModel> CampaignItemsUnlockingManager::TryGetUnlockProgress() {
  const InventoryItemModel* item = GetCurrentItem(false);
  if (!item) return std::nullopt;
  const int32_t show = item->Entry->ShowLevel;
  // Both ends count from the show level as step 1: shown at 3 and unlocked at 5, progress 4 gives
  // 2 of 3, and progress 5 gives 3 of 3.
  return LockedRewardModel{
      .progress = IntRange(GetCampaignProgress() - show + 1, item->Entry->UnlockLevel - show + 1)};
}

}  // namespace zavudu

#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/context/context_instance.h"
#include "foundation/numbers/int_range.h"
#include "tables/ids/economy_ids.h"

namespace zavudu {

class InventoryItemModel;
class InventoryManager;
class ISharedModelManager;

/// How far the campaign has come towards unlocking an item.
struct LockedRewardModel {
  /// The step reached, and the number of steps of the item's announcement.
  IntRange progress;
};

/// Which item a kind of level is unlocking. A level context registers one under this alias.
class IItemUnlockProgress {
 public:
  virtual ~IItemUnlockProgress() = default;
  virtual std::optional<LockedRewardModel> TryGetUnlockProgress() = 0;
};

/// The campaign's: the item announced from its `ShowLevel` until it unlocks at its `UnlockLevel`.
class CampaignItemsUnlockingManager final : public SharedObjectWithDisposeFlagCheck,
                                            public IItemUnlockProgress {
 public:
  /// The item unlocking at the present progress comes first; otherwise, unless `justUnlocked`, the
  /// announced item of the lowest show level. None when there is neither.
  InventoryItemModel* GetCurrentItem(bool justUnlocked);
  std::optional<LockedRewardModel> TryGetUnlockProgress() override;
  int32_t GetCampaignProgress() const;

 private:
  std::vector<InventoryItemModel*> cachedItems_;
};

/// The item that the inventory screen and the item windows show, and the last item shown in each
/// inventory tab.
class SelectedInventoryItemHolder final : public SharedObject {
 public:
  void Select(InventoryItemModel* item) { SelectedItem = item; }
  void Reset() { SelectedItem = nullptr; }

  InventoryItemModel* SelectedItem = nullptr;
  std::map<InventoryTabEnum, InventoryItemModel*> LastSelectedInTabs;
};

}  // namespace zavudu

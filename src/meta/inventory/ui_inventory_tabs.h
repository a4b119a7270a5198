#pragma once

#include <memory>
#include <vector>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "meta/inventory/ui_inventory_views.h"
#include "tables/ids/economy_ids.h"

namespace engine {
class Tween;
}

namespace zavudu {

class InventoryManager;

/// One tab of the inventory, for one "inventory_tab" row.
class UIInventoryTabController final : public DisposableList {
 public:
  UIInventoryTabController(UIInventoryTabHierarchy& hierarchy, const InventoryTabEntry& entry,
                           Context& context);

  InventoryTabEnum TabEnumEnum() const { return tab_; }
  /// The active look, with its title's punch, or the inactive one.
  void SetSelected(bool selected);
  /// A badge while the tab holds an open item that is neither given nor viewed yet.
  void UpdateNotif();

  Event<InventoryTabEnum> OnClick;

 private:
  Ref<UIInventoryTabHierarchy> hierarchy_;
  InventoryTabEnum tab_;
  Ref<engine::Tween> tween_;
  Ref<InventoryManager> inventoryManager_;
};

/// The row of tabs, by the rows' sort; tab views beyond the rows are hidden. Making it selects the
/// rifles.
class UIInventoryTabsController final : public DisposableList {
 public:
  UIInventoryTabsController(UIInventoryTabsHierarchy& hierarchy, Context& context);

  void SelectTab(InventoryTabEnum tab);
  /// The selected tab again, or the rifles.
  void SelectCurrentOrFirst();
  void UpdateNotifs();

  Event<InventoryTabEnum> OnTabSelected;
  InventoryTabEnum selectedTabEnumEnum = InventoryTabEnum::None;

 private:
  /// One tab controller for each tab row by sort; tab views beyond the rows are hidden.
  void InitTabs(Context& context);
  void TabClickHandler(InventoryTabEnum tab);

  Ref<UIInventoryTabsHierarchy> hierarchy_;
  std::vector<std::unique_ptr<UIInventoryTabController>> tabs_;
};

}  // namespace zavudu

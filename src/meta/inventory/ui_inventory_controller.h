#pragma once

#include <memory>

#include "meta/inventory/inventory_view_providers.h"
#include "meta/inventory/ui_inventory_views.h"
#include "tables/ids/economy_ids.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

class SelectedInventoryItemHolder;
class UIInventoryItemPreviewController;
class UIInventoryScrollController;
class UIInventoryScrollItemController;
class UIInventoryTabsController;

/// The inventory tab of the main menu ("INVENTORY"): the tabs, the grid of the tab's items and the
/// preview of the selected one. An item that another screen asked for is shown first; otherwise
/// the last tab, and in it the last item shown or else the equipped one.
class UIInventoryController final : public UIElementControllerOf<UIInventoryHierarchy> {
 public:
  UIInventoryController();
  ~UIInventoryController() override;

  std::string ElementId() const override { return "INVENTORY"; }

  UIInventoryScrollController& Scroll() const { return *scroll_; }
  UIInventoryItemPreviewController& Preview() const { return *preview_; }
  UIInventoryTabsController& Tabs() const { return *tabs_; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDispose() override;

 private:
  void HandleTabSelected(InventoryTabEnum tab);
  void HandleItemSelected(UIInventoryScrollItemController& item);

  InventoryViewProviders viewProviders_;
  std::unique_ptr<UIInventoryItemPreviewController> preview_;
  std::unique_ptr<UIInventoryTabsController> tabs_;
  std::unique_ptr<UIInventoryScrollController> scroll_;
  Ref<SelectedInventoryItemHolder> selectedItemHolder_;
};

}  // namespace zavudu

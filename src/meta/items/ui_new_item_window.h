#pragma once

#include <memory>

#include "meta/items/new_item_views.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

class UINewItemWidgetController;

/// "NEW_ITEM_WINDOW": the card of the item that `SelectedInventoryItemHolder` holds, just
/// obtained. Its shop button opens the armory on the item once the next level is there; closing
/// forgets the item. Either way the level goes on to the next.
class UINewItemWindowController final : public UIElementControllerOf<UINewItemWindowHierarchy> {
 public:
  UINewItemWindowController();
  ~UINewItemWindowController() override;

  std::string ElementId() const override { return "NEW_ITEM_WINDOW"; }
  /// The card shown; null while the window is hidden or has no item.
  UINewItemWidgetController* Widget() const { return widget_.get(); }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override { DisposeWidget(); }
  void OnDispose() override { DisposeWidget(); }

 private:
  void ToInventory();
  void Close();
  void DisposeWidget();

  std::unique_ptr<UINewItemWidgetController> widget_;
};

}  // namespace zavudu

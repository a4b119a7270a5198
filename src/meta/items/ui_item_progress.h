#pragma once

#include "meta/items/new_item_views.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

/// "ITEM_PROGRESS": the item that the campaign is unlocking, its type's icon, and the levels played
/// of its announcement out of all of them, as a bar and as "2/3 waves"; once all are played,
/// the title tells that the item is for sale and the label where. Read again at each show.
class UIItemProgressController final : public UIElementControllerOf<UIItemProgressHierarchy> {
 public:
  std::string ElementId() const override { return "ITEM_PROGRESS"; }

 protected:
  void OnEnable() override;
};

}  // namespace zavudu

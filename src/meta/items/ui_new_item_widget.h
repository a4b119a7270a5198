#pragma once

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "meta/items/new_item_views.h"

namespace zavudu {

class Context;
class InventoryItemModel;
class InventorySnapshotManager;

/// A card announcing a gun or a skin that the player has just obtained: the title and description
/// of its inventory tab, a still shot of it, and a shop button that can be pressed once. Disposing
/// it destroys the card.
class UINewItemWidgetController final : public DisposableList {
 public:
  /// The cards' templates, a skin's for the cosmetic tabs and a gun's for the others.
  struct TemplateNames {
    static constexpr const char* NewGunWidget = "ui/meta/NewGunWidget";
    static constexpr const char* NewSkinWidget = "ui/meta/NewSkinWidget";
  };

  UINewItemWidgetController(UINewItemWidgetHierarchy& hierarchy, Context& context);

  /// Shows the item, with the shop button pressable again.
  void Init(InventoryItemModel& item);

  /// The shop button was pressed; it fades out and takes no further press.
  Event<> OnShopButton;
  InventoryItemModel* Item = nullptr;

 protected:
  void OnDispose() override;

 private:
  void HandleShop();

  Ref<UINewItemWidgetHierarchy> hierarchy_;
  Ref<Context> context_;
  Ref<InventorySnapshotManager> snapshotManager_;
};

}  // namespace zavudu

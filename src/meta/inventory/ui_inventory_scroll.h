#pragma once

#include <memory>
#include <vector>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "meta/inventory/inventory_view_providers.h"
#include "meta/inventory/price_shortfall.h"
#include "meta/inventory/ui_inventory_views.h"
#include "tables/ids/economy_ids.h"

namespace engine {
class Tween;
}

namespace zavudu {

class InventoryItemModel;
class InventoryManager;
class UIMoneyWidget;
class UIRarityWidget;

/// One cell of the inventory grid. Disposing it destroys its object.
class UIInventoryScrollItemController final : public DisposableList {
 public:
  UIInventoryScrollItemController(UIInventoryScrollItemHierarchy& hierarchy, Context& context);
  ~UIInventoryScrollItemController() override;

  void Init(InventoryItemModel& item);
  void UpdateState();
  /// Selecting also hides the badge.
  void SetSelected(bool selected);

  Event<UIInventoryScrollItemController&> OnClick;
  InventoryItemModel* Item = nullptr;

 protected:
  void OnDispose() override;

 private:
  void HandleClick();

  Ref<UIInventoryScrollItemHierarchy> hierarchy_;
  Ref<Context> context_;
  std::unique_ptr<UIRarityWidget> rarityWidget_;
  std::unique_ptr<UIMoneyWidget> priceWidget_;
  PriceShortfallMark shortfall_;
};

/// The grid of the current tab's items, scrolling sideways, with one selected.
class UIInventoryScrollController final : public DisposableList {
 public:
  UIInventoryScrollController(UIInventoryScrollHierarchy& hierarchy, Context& context,
                              const InventoryViewProviders& viewProviders);

  /// Fills the grid with the tab's items; a tab without provider is reported and left as it is.
  void Init(InventoryTabEnum tab);
  /// Selects the item of that row and raises `OnItemSelected`, even when it was selected.
  void ForceSelection(int32_t inventoryRowId);
  void SelectEquipped();
  /// Selects the first item that is not locked, or the first of all when every one is, and raises
  /// `OnItemSelected`; nothing on an empty tab.
  void SelectFirstOpen();
  /// After half a second, scrolls the selection into view; then the held item is released.
  void ScrollToSelected();
  void Refresh();

  Event<UIInventoryScrollItemController&> OnItemSelected;
  UIInventoryScrollItemController* SelectedItem = nullptr;

 protected:
  /// The cells go with the controller, since the view outlives the level that made them, and so
  /// does a scroll under way, which would end on the level's services.
  void OnDispose() override;

 private:
  void Clear();
  void ItemClickHandler(UIInventoryScrollItemController& item);
  void Select(UIInventoryScrollItemController& item);
  void TweenToSelected();

  Ref<UIInventoryScrollHierarchy> hierarchy_;
  Ref<Context> context_;
  Ref<InventoryManager> inventoryManager_;
  const InventoryViewProviders& viewProviders_;
  std::vector<std::unique_ptr<UIInventoryScrollItemController>> items_;
  Ref<engine::Tween> scrollTween_;
  int32_t rows_ = 1;
};

}  // namespace zavudu

/*
 * Fills a new-item card from an inventory item and turns a press of its shop button into an event.
 * The constructor hooks the button up once, while `Init` can run again for another item and undoes
 * what the last press did to the button. Tweens and view share one lifetime: fades on the button's
 * canvas group are killed both before a refill and before the card is destroyed.
 */
#include "meta/items/ui_new_item_widget.h"

#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "tables/economy/inventory_tables.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

namespace {

constexpr float kShopButtonFadeSeconds = 0.4f;

}  // namespace

UINewItemWidgetController::UINewItemWidgetController(UINewItemWidgetHierarchy& hierarchy,
                                                     Context& context)
    : hierarchy_(&hierarchy),
      context_(&context),
      snapshotManager_(context.GetSharedObject<InventorySnapshotManager>()) {
  AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
      UiElement::CommonButton, *hierarchy.shopButton,
      {this, &UINewItemWidgetController::HandleShop}));
}

void UINewItemWidgetController::Init(InventoryItemModel& item) {
  Item = &item;
  const RowRef<InventoryTabEntry> tab = item.Entry->InventoryTab.Entry();
  // An item without a tab row gets empty texts, which also overwrite whatever the views held
  // before.
  hierarchy_->title->SetText(tab ? tab->NewItemText() : std::string());
  hierarchy_->description->SetText(tab ? tab->NewItemDescription() : std::string());
  snapshotManager_->ApplySnapshotAndActivateImage(item, *hierarchy_->image);
  // A fade from an earlier press could still be running and would pull the alpha down again after
  // it is set to 1 below.
  engine::tween::KillAllOf(*hierarchy_->shopButtonCanvasGroup);
  hierarchy_->shopButton->SetInteractable(true);
  hierarchy_->shopButtonCanvasGroup->SetAlpha(1);
}

void UINewItemWidgetController::HandleShop() {
  engine::tween::Fade(*hierarchy_->shopButtonCanvasGroup, 0, kShopButtonFadeSeconds);
  hierarchy_->shopButton->SetInteractable(false);
  // Raised last, so nothing here touches the views after the handlers have run.
  OnShopButton.SafeInvoke();
}

void UINewItemWidgetController::OnDispose() {
  if (!hierarchy_) return;
  engine::tween::KillAllOf(*hierarchy_->shopButtonCanvasGroup);
  hierarchy_->Object().Destroy();
}

}  // namespace zavudu

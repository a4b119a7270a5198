/*
 * Joins the three parts of the inventory screen, which don't know each other. A tab selection
 * refills the grid and picks an item in it; the grid's selection goes to the preview and is
 * remembered for its tab; a change of state in the preview makes the grid's cells refresh.
 * SelectedInventoryItemHolder carries both the item that another screen asked for and the last
 * item of each tab.
 */
#include "meta/inventory/ui_inventory_controller.h"

#include "assets/audio/audio_manager.h"
#include "core/log/log.h"
#include "gameplay/settings/game_constants.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/ui_inventory_preview.h"
#include "meta/inventory/ui_inventory_scroll.h"
#include "meta/inventory/ui_inventory_tabs.h"
#include "tables/economy/inventory_tables.h"

namespace zavudu {

UIInventoryController::UIInventoryController() = default;
// Both are defined here because the header only declares the classes held by the unique_ptrs.
UIInventoryController::~UIInventoryController() = default;

void UIInventoryController::OnInit() {
  selectedItemHolder_ = GetSharedObject<SelectedInventoryItemHolder>();
  // Must come before the preview and the grid, which keep references to this map rather than
  // copies.
  viewProviders_ = MakeInventoryViewProviders(*context);
  preview_ = std::make_unique<UIInventoryItemPreviewController>(*hierarchy_->preview, *context,
                                                                viewProviders_);
  tabs_ = std::make_unique<UIInventoryTabsController>(*hierarchy_->tabs, *context);
  scroll_ =
      std::make_unique<UIInventoryScrollController>(*hierarchy_->scroll, *context, viewProviders_);
  AddDisposables(*preview_, *tabs_, *scroll_);
  preview_->OnStateChanged.Subscribe(this, [this] { scroll_->Refresh(); });
  tabs_->OnTabSelected.Subscribe(this, &UIInventoryController::HandleTabSelected);
  scroll_->OnItemSelected.Subscribe(this, &UIInventoryController::HandleItemSelected);
}

void UIInventoryController::OnEnable() {
  if (const auto audio = TryGetSharedObject<AudioManager>())
    audio->PlayMusic(SoundArgs(ZavuduGameMainMusic::MusicMenuShop), 1);
  if (InventoryItemModel* item = selectedItemHolder_->SelectedItem) {
    // ForceSelection finds only items that have a cell in the grid, so the item's tab is selected
    // first.
    tabs_->SelectTab(static_cast<InventoryTabEnum>(item->TabId()));
    scroll_->ForceSelection(item->Entry->Id);
    scroll_->ScrollToSelected();
    return;
  }
  tabs_->SelectCurrentOrFirst();
}

void UIInventoryController::HandleTabSelected(InventoryTabEnum tab) {
  scroll_->Init(tab);
  // While an asked-for item is pending, OnEnable makes the selection itself; a default chosen here
  // would first show another item.
  if (selectedItemHolder_->SelectedItem) return;
  const auto last = selectedItemHolder_->LastSelectedInTabs.find(tab);
  if (last != selectedItemHolder_->LastSelectedInTabs.end()) {
    scroll_->ForceSelection(last->second->Entry->Id);
  } else {
    scroll_->SelectEquipped();
    // With nothing equipped either, the tab shows its first open item rather than leave the
    // preview on another tab's item.
    if (!scroll_->SelectedItem) scroll_->SelectFirstOpen();
  }
  scroll_->ScrollToSelected();
}

void UIInventoryController::HandleItemSelected(UIInventoryScrollItemController& item) {
  selectedItemHolder_->LastSelectedInTabs[static_cast<InventoryTabEnum>(item.Item->TabId())] =
      item.Item;
  // The preview marks the item viewed, so the tabs re-read their notification marks only after it.
  preview_->Init(*item.Item);
  tabs_->UpdateNotifs();
}

void UIInventoryController::OnDispose() {
  Log::Info("dispose");
  UIElementControllerOf::OnDispose();
}

}  // namespace zavudu

/*
 * Builds the inventory's row of tabs from the tab table and keeps one tab selected. A click goes
 * from the button through the tab's `OnClick` to `TabClickHandler`, which hands a change of tab to
 * `SelectTab`; that restyles the tabs, stores the choice and raises `OnTabSelected`. Badges take a
 * separate path: they change only when `UpdateNotifs` is called, which has each tab ask the
 * inventory manager for its items.
 */
#include "meta/inventory/ui_inventory_tabs.h"

#include <algorithm>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "meta/inventory/inventory_manager.h"
#include "tables/economy/inventory_tables.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

UIInventoryTabController::UIInventoryTabController(UIInventoryTabHierarchy& hierarchy,
                                                   const InventoryTabEntry& entry, Context& context)
    : hierarchy_(&hierarchy),
      tab_(static_cast<InventoryTabEnum>(entry.Id)),
      inventoryManager_(context.GetSharedObject<InventoryManager>()) {
  AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
      UiElement::CommonButton, *hierarchy.button, {this, [this] { OnClick.SafeInvoke(tab_); }}));
  const std::string title = entry.Title();
  // Both looks get the title once here, since `SetSelected` only switches which of them is shown.
  for (const auto& state : {hierarchy.activeState, hierarchy.inactiveState})
    if (state && state->Title) state->Title->SetText(title);
}

void UIInventoryTabController::SetSelected(bool selected) {
  hierarchy_->activeState->SetActive(selected);
  hierarchy_->inactiveState->SetActive(!selected);
  if (!selected) return;
  // The earlier punch is ended first, so that two tweens never drive the scale of the same title.
  engine::tween::Kill(tween_, true);
  tween_ = &engine::tween::PunchScale(hierarchy_->activeState->Title->Object(), engine::Vec3(0.2f),
                                      0.3f, 10, 1);
}

void UIInventoryTabController::UpdateNotif() {
  if (!hierarchy_->notif) return;
  const auto& items = inventoryManager_->GetFilteredItems(tab_);
  // An empty tab gives false, which hides the badge. A new, open item lights it unless its row
  // sets `HideIfNotHave`.
  hierarchy_->notif->SetActive(std::ranges::any_of(items, [](const InventoryItemModel* item) {
    return !item->Locked() && !item->IsDefaultItem() && !item->ViewedStatus() &&
           !item->Entry->HideIfNotHave;
  }));
}

UIInventoryTabsController::UIInventoryTabsController(UIInventoryTabsHierarchy& hierarchy,
                                                     Context& context)
    : hierarchy_(&hierarchy) {
  // The tabs must exist before `SelectTab` walks them. Nobody can have subscribed to
  // `OnTabSelected` yet, so a listener added later learns the tab through `SelectCurrentOrFirst`.
  InitTabs(context);
  SelectTab(InventoryTabEnum::Rifles);
}

void UIInventoryTabsController::InitTabs(Context& context) {
  std::vector<RowRef<InventoryTabEntry>> rows;
  for (const auto& row : context.content->GetMap<InventoryTabEntry>()) rows.push_back(row);
  // Rows with an equal `Sort` keep the order in which the content map gave them.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->Sort; });
  // Views and rows are paired by index: with 5 views and 3 rows, views 3 and 4 are hidden; with 3
  // views and 5 rows, the last two rows get no tab.
  for (size_t i = 0; i < hierarchy_->tabs.size(); ++i) {
    if (i >= rows.size()) {
      hierarchy_->tabs[i]->SetActive(false);
      continue;
    }
    auto& tab = tabs_.emplace_back(
        std::make_unique<UIInventoryTabController>(*hierarchy_->tabs[i], *rows[i], context));
    AddDisposable(*tab);
    tab->OnClick.Subscribe(this, &UIInventoryTabsController::TabClickHandler);
  }
}

void UIInventoryTabsController::TabClickHandler(InventoryTabEnum tab) {
  // Only clicks are filtered: `SelectTab` called directly with the current tab raises the event
  // again.
  if (tab != selectedTabEnumEnum) SelectTab(tab);
}

void UIInventoryTabsController::SelectTab(InventoryTabEnum tab) {
  for (auto& each : tabs_) each->SetSelected(each->TabEnumEnum() == tab);
  // Stored before the event, so that a listener reading the field finds the new tab.
  selectedTabEnumEnum = tab;
  OnTabSelected.SafeInvoke(tab);
}

void UIInventoryTabsController::SelectCurrentOrFirst() {
  SelectTab(selectedTabEnumEnum == InventoryTabEnum::None ? InventoryTabEnum::Rifles
                                                          : selectedTabEnumEnum);
}

void UIInventoryTabsController::UpdateNotifs() {
  for (auto& tab : tabs_) tab->UpdateNotif();
}

}  // namespace zavudu

/*
 * Fills the grid with cells for a tab's items and keeps track of the selected one. Init builds the
 * cells from the tab's provider; a tap passes from the cell's OnClick through ItemClickHandler to
 * OnItemSelected, which the screen listens to. SelectedItem points at a controller owned by
 * items_, so Clear drops both together. ScrollToSelected jumps to the start, waits on a timer and
 * then tweens to the selected cell's column. Refresh only re-reads the state of the cells already
 * there.
 */
#include "meta/inventory/ui_inventory_scroll.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "core/time/engine_timer_manager.h"
#include "engine/templates/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/grid_layout.h"
#include "foundation/text/format.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/free_text.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "meta/items/item_stat_widgets.h"
#include "meta/money/ui_money_widget.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/inventory_tables.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

namespace {

/// "UI_LevelStage" and the chapter-level number of the level whose completion unlocks the item.
std::string LockLabel(Context& context, const InventoryItemModel& item) {
  const auto campaign = context.GetSharedObject<CampaignLevelsProvider>();
  // An item with UnlockLevel 6 is labelled with the level found for 5, the one to be completed
  // before it opens.
  const LevelArgs level = campaign->GetAbsoluteLevelArgs(item.Entry->UnlockLevel - 1);
  return FreeText("UI_LevelStage") + " " + campaign->GetNumberTitle(level, "-");
}

}  // namespace

UIInventoryScrollItemController::UIInventoryScrollItemController(
    UIInventoryScrollItemHierarchy& hierarchy, Context& context)
    : hierarchy_(&hierarchy),
      context_(&context),
      rarityWidget_(std::make_unique<UIRarityWidget>(*hierarchy.rarity, context)),
      priceWidget_(std::make_unique<UIMoneyWidget>(*hierarchy.price, context)),
      shortfall_(*hierarchy.price) {
  AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
      UiElement::CommonButton, *hierarchy.button,
      {this, &UIInventoryScrollItemController::HandleClick}));
}

// Defined where the widget classes are complete, as the header's unique_ptrs require.
UIInventoryScrollItemController::~UIInventoryScrollItemController() = default;

void UIInventoryScrollItemController::Init(InventoryItemModel& item) {
  Item = &item;
  if (hierarchy_->lockLabel) hierarchy_->lockLabel->SetText(LockLabel(*context_, item));
  UpdateState();
  if (const RowRef<RarityEntry> rarity = item.Rarity()) rarityWidget_->SetRarity(*rarity);
  // The picture stays hidden until its snapshot is applied, so an empty image is never shown in
  // the meantime. A locked item asks for no snapshot and shows its lock instead.
  hierarchy_->image->Object().SetActive(false);
  if (item.Locked()) return;
  Ref<engine::RawImage> image = hierarchy_->image;
  context_->GetSharedObject<InventorySnapshotManager>()->ApplySnapshot(
      item, *image,
      {this,
       [image] {
         // The callback may run after the cell's object has gone, so it holds its own reference
         // and tests it.
         if (image) image->Object().SetActive(true);
       }},
      false, false);
}

// Can be called again at any time: each mark is set from the item's present state, whether on or
// off.
void UIInventoryScrollItemController::UpdateState() {
  const bool locked = Item->Locked();
  const bool bought = Item->Bought();
  hierarchy_->lockIcon->SetActive(locked);
  hierarchy_->lockLabel->Object().SetActive(locked);
  hierarchy_->equipped->SetActive(Item->Equipped());
  const bool priced = !locked && !bought;
  hierarchy_->price->SetActive(priced);
  // Puts the label back to its own colour first, since a cell that was red may by now be bought or
  // have an offer, and those paths don't set it.
  shortfall_.Show(false);
  // An offer's price text takes precedence over the item's own price. Whether it is seen still
  // depends on the item being neither locked nor owned.
  if (const auto offerPrice = Item->OfferPrice()) {
    priceWidget_->Init(*offerPrice);
  } else if (priced) {
    shortfall_.Show(!Item->IsEnoughMoney());
    if (Item->Price.IsEmpty())
      hierarchy_->price->SetActive(false);
    else
      priceWidget_->Init(Item->Price);
  }
  // The mark means new to the player: open, not one of the default items and not yet viewed.
  hierarchy_->notif->SetActive(!locked && !Item->IsDefaultItem() && !Item->ViewedStatus());
}

// Selecting also clears the notification mark; deselecting does not bring it back.
void UIInventoryScrollItemController::SetSelected(bool selected) {
  hierarchy_->selection->SetActive(selected);
  if (selected) hierarchy_->notif->SetActive(false);
}

void UIInventoryScrollItemController::HandleClick() {
  if (Item->Locked()) return;
  hierarchy_->notif->SetActive(false);
  OnClick.SafeInvoke(*this);
}

// The cell's object was instantiated for this controller, so it is destroyed along with it.
void UIInventoryScrollItemController::OnDispose() {
  if (hierarchy_) hierarchy_->Object().Destroy();
}

UIInventoryScrollController::UIInventoryScrollController(
    UIInventoryScrollHierarchy& hierarchy, Context& context,
    const InventoryViewProviders& viewProviders)
    : hierarchy_(&hierarchy),
      context_(&context),
      inventoryManager_(context.GetSharedObject<InventoryManager>()),
      viewProviders_(viewProviders) {}

void UIInventoryScrollController::Init(InventoryTabEnum tab) {
  const auto provider = viewProviders_.find(static_cast<int32_t>(tab));
  if (provider == viewProviders_.end()) {
    Exc::Report(ExcMap::RUNTIME_WARNING,
                Format("View provider for inventory tab {0} isn't implemented", tab));
    return;
  }
  const engine::Template* cell = provider->second->GetScrollItemTemplate();
  if (!cell) return;
  // Templates differ between tabs, so the grid takes its cell size from the root of the template
  // in use.
  hierarchy_->grid->SetCellSize(engine::RectTransform::OfAuthored(*cell->root).SizeDelta());
  // Kept after Init because TweenToSelected needs it to work out the column of a cell.
  rows_ = provider->second->ScrollRowCount();
  hierarchy_->grid->SetFixedRows(rows_);
  Clear();
  const auto& items = inventoryManager_->GetFilteredItems(tab);
  for (InventoryItemModel* item : items) {
    // Such an item appears only once it is owned; until then ForceSelection can't find it either.
    if (item->Entry->HideIfNotHave && !item->Bought()) continue;
    engine::SceneObject& made = engine::Instantiate(*cell, &hierarchy_->grid->Object());
    const auto view = made.GetComponent<UIInventoryScrollItemHierarchy>();
    if (!view) {
      // A template without the cell view can't be driven, so its copy is removed and the item gets
      // no cell.
      made.Destroy();
      continue;
    }
    auto& controller =
        items_.emplace_back(std::make_unique<UIInventoryScrollItemController>(*view, *context_));
    controller->Init(*item);
    controller->OnClick.Subscribe(this, &UIInventoryScrollController::ItemClickHandler);
  }
  hierarchy_->placeholder->Object().SetActive(items.empty());
  hierarchy_->placeholder->SetText(FreeText("UI_ComingSoon"));
  hierarchy_->scroll->SetHorizontalPosition(0);
}

void UIInventoryScrollController::OnDispose() {
  engine::tween::Kill(scrollTween_);
  Clear();
}

// Each cell is disposed before Retire takes it over. That leaves null pointers in items_, so the
// list is emptied straight after, and SelectedItem is reset because its target no longer belongs
// to the grid.
void UIInventoryScrollController::Clear() {
  for (auto& item : items_) {
    item->Dispose();
    Retire(std::move(item));
  }
  items_.clear();
  SelectedItem = nullptr;
}

// A second tap on the selected cell is ignored, so the preview isn't set up again. ForceSelection
// has no such test and raises the event each time.
void UIInventoryScrollController::ItemClickHandler(UIInventoryScrollItemController& item) {
  if (SelectedItem == &item) return;
  Select(item);
  OnItemSelected.SafeInvoke(item);
}

void UIInventoryScrollController::Select(UIInventoryScrollItemController& item) {
  SelectedItem = &item;
  for (auto& each : items_) each->SetSelected(each.get() == &item);
}

// Takes the id of the inventory row. When no cell has it, the selection stays as it was and no
// event is raised.
void UIInventoryScrollController::ForceSelection(int32_t inventoryRowId) {
  const auto found = std::ranges::find_if(items_, [inventoryRowId](const auto& item) {
    return item->Item->Entry->Id == inventoryRowId;
  });
  if (found == items_.end()) return;
  Select(**found);
  OnItemSelected.SafeInvoke(**found);
}

void UIInventoryScrollController::SelectEquipped() {
  const auto found =
      std::ranges::find_if(items_, [](const auto& item) { return item->Item->Equipped(); });
  if (found != items_.end()) ItemClickHandler(**found);
}

// Falls back to the first cell when all are locked, so a grid with cells always ends with a
// selection. Only taps refuse locked items.
void UIInventoryScrollController::SelectFirstOpen() {
  if (items_.empty()) return;
  const auto open =
      std::ranges::find_if(items_, [](const auto& item) { return !item->Item->Locked(); });
  ItemClickHandler(open != items_.end() ? **open : *items_.front());
}

void UIInventoryScrollController::ScrollToSelected() {
  if (!SelectedItem) return;
  hierarchy_->scroll->SetHorizontalPosition(0);
  const Ref<EngineTimer> timer = context_->GetSharedObject<EngineTimerManager>()->SetTimer(0.5f);
  timer->Subscribe(this, &UIInventoryScrollController::TweenToSelected);
  // Stops a timer that is still running when the grid is disposed, so that it can't start a tween
  // afterwards.
  AddDisposable(Action(this, [timer] {
    if (timer) timer->Stop();
  }));
}

void UIInventoryScrollController::TweenToSelected() {
  // The tab may have been refilled while the timer ran, which clears the selection.
  if (!SelectedItem) return;
  engine::tween::Kill(scrollTween_);
  const auto index = std::ranges::find_if(
                         items_, [this](const auto& item) { return item.get() == SelectedItem; }) -
                     items_.begin();
  const auto rows = static_cast<size_t>(std::max(1, rows_));
  // Rounds up to count a part-filled last column. With 9 items in 2 rows there are (9 + 1) / 2 = 5
  // columns; index 5 lies in column 5 / 2 = 2, and the goal is 2 / 4 = 0.5. A single column gives
  // 0, which also avoids dividing by zero.
  const auto columns = static_cast<float>((items_.size() + rows - 1) / rows);
  const auto column = static_cast<float>(static_cast<size_t>(index) / rows);
  const float goal = columns > 1 ? std::clamp(column / (columns - 1), 0.0f, 1.0f) : 0.0f;
  Ref<engine::ScrollView> scroll = hierarchy_->scroll;
  scrollTween_ =
      &engine::tween::Float(*this, scroll->NormalizedPosition().x, goal, 0.35f,
                            [scroll](float x) {
                              if (scroll) scroll->SetHorizontalPosition(x);
                            })
           .SetEase(engine::Ease::OutQuad)
           .OnComplete({this, [this] {
                          // The holder is reset only when the tween completes, so an item asked
                          // for by another screen remains set through the wait and the scrolling.
                          context_->GetSharedObject<SelectedInventoryItemHolder>()->Reset();
                        }});
}

// Neither rebuilds the cells nor changes the selection, so the scroll position is kept.
void UIInventoryScrollController::Refresh() {
  for (auto& item : items_) item->UpdateState();
}

}  // namespace zavudu

/*
 * Shows one card for the selected inventory item and leads the player on from it. Enabling the
 * window reads the holder, builds the card from a template and listens to its shop button;
 * disabling or disposing takes the card down. The two ways out differ in what they leave behind:
 * the shop button sets the tab for the next scene and resets the level, while closing clears the
 * selection first.
 */
#include "meta/items/ui_new_item_window.h"

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "engine/assets/asset_source.h"
#include "engine/templates/template.h"
#include "gameplay/levels/levels_provider.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/invite/tab_after_next_scene.h"
#include "meta/items/ui_new_item_widget.h"
#include "tables/economy/inventory_tables.h"
#include "ui/framework/actions/close_button_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

namespace {

UINewItemWidgetHierarchy* MakeCard(const InventoryItemModel& item, engine::SceneObject& parent) {
  using Names = UINewItemWidgetController::TemplateNames;
  // The template depends on `IsCosmetic` alone. Null comes back both when the template is not
  // found and when its instance lacks the card's hierarchy component.
  const auto source = engine::Resources().Find<engine::Template>(
      item.IsCosmetic() ? Names::NewSkinWidget : Names::NewGunWidget);
  if (!source) return nullptr;
  return engine::Instantiate(*source, &parent).GetComponent<UINewItemWidgetHierarchy>();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// widget's controller, and `unique_ptr` needs the complete type to delete it.
UINewItemWindowController::UINewItemWindowController() = default;
UINewItemWindowController::~UINewItemWindowController() = default;

void UINewItemWindowController::OnInit() {
  AddDisposable(std::make_unique<CloseButtonController>(
      *context, Action(this, &UINewItemWindowController::Close),
      std::vector<Ref<engine::Button>>{hierarchy_->closeButton, hierarchy_->backgroundButton}));
}

void UINewItemWindowController::OnEnable() {
  // Clears a card left from an earlier enable, so the container does not end up with two.
  DisposeWidget();
  InventoryItemModel* item = GetSharedObject<SelectedInventoryItemHolder>()->SelectedItem;
  if (!item) return;
  UINewItemWidgetHierarchy* card = MakeCard(*item, *hierarchy_->container);
  if (!card) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "No new-item card for the item", this,
                item->Entry->Id);
    return;
  }
  widget_ = std::make_unique<UINewItemWidgetController>(*card, *context);
  widget_->Init(*item);
  widget_->OnShopButton.Subscribe(this, &UINewItemWindowController::ToInventory);
}

void UINewItemWindowController::ToInventory() {
  // The holder keeps the item, so that the armory opens on it in the next level.
  GetSharedObject<TabAfterNextScene>()->tab = MainUiModel::Tab::Inventory;
  GetSharedObject<LevelsProvider>()->ResetLevel();
}

void UINewItemWindowController::Close() {
  GetSharedObject<SelectedInventoryItemHolder>()->Reset();
  // A window of the windows manager hides by closing.
  GetSharedObject<WindowsManager>()->CloseWindow();
}

void UINewItemWindowController::DisposeWidget() {
  // Enable, disable and dispose all come through here, so a call without a card has to do nothing.
  if (!widget_) return;
  widget_->Dispose();
  // `Dispose` has already destroyed the card's view; ownership of the controller passes to
  // `Retire` instead of ending on this line.
  Retire(std::move(widget_));
}

}  // namespace zavudu

/*
 * Shows one rolled item in a label and icon view, and holds the helpers that roll a bonus for
 * display and raise the flying icon events. `Init` stores the item and its view data, then sets
 * visibility, amount, icon and picture. A picture that is not cached comes in steps:
 * `TryCreateGraphics` leads to `HandleGraphics`, then `ApplySnapshot`, then `HandlePictureReady`.
 * `pictured_` ties these steps together, as the later ones check it before they touch the view.
 */
#include "shop/widgets/ui_label_icon_bonus_slot.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/images/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_roll.h"
#include "model/bonuses/element_view_controllers.h"
#include "model/bonuses/item_model.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/widgets/shop_widget_views.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/item_tables.h"
#include "ui/battle/money/money_events.h"

namespace zavudu {

UILabelIconBonusSlot::UILabelIconBonusSlot(LabelIconHierarchy& hierarchy, Context& context)
    : hierarchy_(&hierarchy), context_(&context) {
  // Stays hidden until `SetSecondLabel` gives it a text.
  if (hierarchy.SecondLabel) hierarchy.SecondLabel->Object().SetActive(false);
}

void UILabelIconBonusSlot::Init(std::shared_ptr<ItemModel> item) {
  item_ = std::move(item);
  viewData_ = item_ ? GetViewData(*item_) : nullptr;
  SetActive(viewData_ != nullptr);
  // A null item, or one without view data, ends here: the slot is hidden, and its label and icon
  // keep their old contents.
  if (!viewData_) return;
  if (hierarchy_->Label)
    hierarchy_->Label->SetText(hierarchy_->prefix + MoneyUtils::FormatNumber(viewData_->count));
  if (viewData_->icon && hierarchy_->Icon)
    context_->GetSharedObject<IconsManager>()->AssignIcon(viewData_->icon, *hierarchy_->Icon);
  ShowPicture();
}

namespace {

/// The item row of an inventory item with a 3D model; empty for anything else.
RowRef<ItemEntry> PicturedItem(const ItemModel& item, const ItemViewData& data) {
  // The cast works on the address, so a controller of another type yields null instead of
  // throwing.
  if (data.graphics.Id() == 0 ||
      !dynamic_cast<ItemBonusElementModelController*>(&item.Utils().Get(item)))
    return {};
  return ItemBonusElementModelController::GetMainEntry(item);
}

}  // namespace

void UILabelIconBonusSlot::ShowPicture() {
  auto* view = hierarchy_->Object().GetComponent<UIBonusSlotPictureHierarchy>();
  if (!view || !view->picture) return;
  // Set before a model is requested, because the callbacks compare against it.
  pictured_ = item_ && viewData_ ? PicturedItem(*item_, *viewData_) : RowRef<ItemEntry>();
  // Hidden first, so that a reused slot does not show the previous item's picture while the new
  // one is being made.
  view->picture->Object().SetActive(false);
  if (view->icon) {
    // Both icons are set each time, as slots are reused: a pictured item turns the small icon on
    // and the slot's own off, and a currency after it turns them back.
    view->icon->Object().SetActive(static_cast<bool>(pictured_));
    if (hierarchy_->Icon) hierarchy_->Icon->Object().SetActive(!pictured_);
    if (pictured_ && viewData_->icon)
      context_->GetSharedObject<IconsManager>()->AssignIcon(viewData_->icon, *view->icon);
  }
  if (!pictured_) return;
  const auto snapshots = context_->GetSharedObject<InventorySnapshotManager>();
  // A cached shot is shown at once, and no model is made.
  if (const auto shot = snapshots->CachedShot(pictured_.Id())) {
    view->picture->SetTexture(shot);
    return HandlePictureReady();
  }
  const auto controller = item_->Utils().GetViewController(*item_);
  if (!controller) return;
  controller->TryCreateGraphics(*item_, *context_,
                                {this, [this, asked = pictured_.Id()](engine::SceneObject& model) {
                                   HandleGraphics(model, asked);
                                 }});
}

// Checks the view again before using the model. If item 12 was asked for and the slot now pictures
// item 15, the ids differ and the model is destroyed here, as nothing else would take it.
void UILabelIconBonusSlot::HandleGraphics(engine::SceneObject& model, int32_t askedItemId) {
  auto* view =
      hierarchy_ ? hierarchy_->Object().GetComponent<UIBonusSlotPictureHierarchy>() : nullptr;
  // The slot moved on to another item while the model loaded.
  if (!view || !view->picture || !pictured_ || pictured_.Id() != askedItemId)
    return model.Destroy();
  context_->GetSharedObject<InventorySnapshotManager>()->ApplySnapshot(
      model, pictured_, *view->picture, {this, &UILabelIconBonusSlot::HandlePictureReady});
}

void UILabelIconBonusSlot::HandlePictureReady() {
  auto* view =
      hierarchy_ ? hierarchy_->Object().GetComponent<UIBonusSlotPictureHierarchy>() : nullptr;
  // A slot that has since turned to an item without a picture has an empty `pictured_`, and its
  // picture stays hidden.
  if (view && view->picture && pictured_) view->picture->Object().SetActive(true);
}

void UILabelIconBonusSlot::InitSingleBonus(const BonusEntry* bonus) {
  if (!bonus) return;
  const DisplayRoll roll = RollForDisplay(*context_, *bonus);
  // Takes from `all`, not `shown`: a first item without a display form hides the slot, and the
  // second does not take its place. An empty roll leaves the slot as it was.
  if (!roll.all.empty()) Init(roll.all.front());
}

void UILabelIconBonusSlot::SetSecondLabel(const std::string& text) {
  if (!hierarchy_->SecondLabel) return;
  hierarchy_->SecondLabel->SetText(text);
  hierarchy_->SecondLabel->Object().SetActive(true);
}

void UILabelIconBonusSlot::SetActive(bool active) { hierarchy_->SetActive(active); }

bool UILabelIconBonusSlot::IsActive() const { return hierarchy_->Object().ActiveSelf(); }

namespace {

/// The roller beside the player model, where the commands that grant rolls find it too: one made
/// in a level would be a second of a kind.
BonusRoll& Roller(Context& context) {
  if (const Ref<BonusRoll> roll = context.TryGetSharedObject<BonusRoll>()) return *roll;
  Context* home = &context;
  // Climbs while the parent still offers the model manager. With level, game and root contexts and
  // the manager in game, it moves from level to game and stops there, since root has none.
  while (home->Parent() && home->Parent()->TryGetSharedObject<ISharedModelManager>())
    home = home->Parent();
  return *home->GetSharedObject<BonusRoll>();
}

DisplayRoll Shown(ItemList items) {
  DisplayRoll roll{.all = std::move(items)};
  // Order is kept and both lists share the same item objects, but positions can differ: if the
  // second of three items has no display form, the third is `all[2]` and `shown[1]`. A null item
  // stays in `all` only.
  for (const auto& item : roll.all) {
    if (item && GetViewData(*item)) roll.shown.push_back(item);
  }
  return roll;
}

}  // namespace

DisplayRoll RollForDisplay(Context& context, const BonusEntry& bonus) {
  return Shown(Roller(context).RollItems(bonus));
}

std::shared_ptr<ItemViewData> GetViewData(const ItemModel& item) {
  // An item without a `bonusItemEntry` counts as having nothing to show, and its `Utils()` is not
  // asked.
  return item.bonusItemEntry ? item.Utils().GetViewData(item) : nullptr;
}

namespace {

/// The currency of a slot that shows an amount of one; 0 for any other slot.
int32_t ShownCurrency(const UILabelIconBonusSlot& slot) {
  // Activity is checked as well because `SetActive(false)` hides a slot without clearing its item
  // or view data. View data is only ever made from a non-null item, so `Item()` can be
  // dereferenced after this line.
  if (!slot.IsActive() || !slot.ViewData()) return 0;
  const ItemModel& item = *slot.Item();
  const auto view = item.Utils().GetViewController(item);
  if (!dynamic_cast<MoneyBonusElementViewController*>(view.get())) return 0;
  return MoneyBonusElementModelController::GetMainEntry(item).Id();
}

}  // namespace

bool SendSlotsFlyingIcons(Context& context,
                          const std::vector<std::unique_ptr<UILabelIconBonusSlot>>& slots,
                          Action callback) {
  // Decides who carries the callback: for gold, a weapon and gems, gold's event takes it, the
  // weapon raises none, and the gems' event gets an empty action. The callback is thus moved from
  // only once.
  bool raised = false;
  for (const auto& slot : slots) {
    const int32_t currency = ShownCurrency(*slot);
    if (currency == 0) continue;
    LabelIconHierarchy& view = slot->Hierarchy();
    const engine::Vec3 start =
        view.Icon ? view.Icon->Object().Position() : view.Object().Position();
    // The event's data lies in static fields, so both are filled before `Invoke`, and the next
    // currency slot overwrites them.
    FlyingIconsGlobalEvent::moneyType = currency;
    FlyingIconsGlobalEvent::args = {.count = slot->ViewData()->count,
                                    .startPosition = {start.x, start.y},
                                    .callback = raised ? Action() : std::move(callback)};
    raised = true;
    context.events.Invoke<FlyingIconsGlobalEvent>();
  }
  return raised;
}

}  // namespace zavudu

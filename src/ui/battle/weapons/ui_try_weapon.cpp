/*
 * Shows the weapon offered by the current level's row and records the player's answer. Each enable
 * looks up the offer, resolves it to an inventory item and starts a live snapshot, which the
 * engine's update event then feeds through the drag controller. Trying and declining both write to
 * the shared `TryWeaponModel` under the level index; trying also passes the item to the player's
 * mob holder. The snapshot is stopped on disable, and before each new one starts.
 */
#include "ui/battle/weapons/ui_try_weapon.h"

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "engine/ui/graphics/raw_image.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/inventory_tables.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/weapons/ui_inventory_snapshot_rotation_panel.h"
#include "ui/framework/actions/close_button_controller.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/widgets/ui_drag_panel.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

void UITryWeaponHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("backgroundFXAnchor", backgroundFXAnchor);
  fields.Add("tryButton", tryButton);
  fields.Add("declineButton", declineButton);
  fields.Add("declineLabel", declineLabel);
  fields.Add("weaponArt", weaponArt);
  fields.Add("dragPanel", dragPanel);
}

UITryWeaponController::UITryWeaponController() = default;
UITryWeaponController::~UITryWeaponController() = default;

std::string UITryWeaponController::ElementId() const { return ZavuduUiUiElement::TryWeapon; }

std::unique_ptr<TweenPreset> UITryWeaponController::GetAppearanceTween() {
  return std::make_unique<FaderTween>(hierarchy_->Object(), 0.3f);
}

void UITryWeaponController::OnInit() {
  const UITryWeaponHierarchy& view = *hierarchy_;
  // Without a drag panel there is no rotation controller; `HandleUpdate` then leaves the preview
  // alone.
  if (view.dragPanel)
    rotationPanelController_ =
        std::make_unique<UIInventorySnapshotRotationPanelController>(*view.dragPanel);
  if (view.tryButton && view.tryButton->Label)
    view.tryButton->Label->SetText(UiText("UI_TryWeapon_ButtonLabel"));
  if (view.declineLabel) view.declineLabel->SetText(UiText("UI_TryWeapon_Decline"));
  if (view.declineButton)
    declineButton_ = AddDisposable(std::make_unique<CloseButtonController>(
        *context, Action(this, &UITryWeaponController::HandleDecline), *view.declineButton));
  if (view.tryButton)
    rewardedButton_ = AddDisposable(std::make_unique<TicketsRewardedButton>(
        *view.tryButton, *context, Action(this, &UITryWeaponController::HandleTry), "try_weapon"));
  // Subscribed once for the controller's life and not for each show, so the handler itself has to
  // check that a preview is live.
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &UITryWeaponController::HandleUpdate));
}

// Looked up anew on each call. Both answers use it as their key, so for index 3 trying stores true
// and declining stores false in the same slot.
int32_t UITryWeaponController::LevelIndex() const {
  return GetSharedObject<LevelsProvider>()->GetActualLevel().levelIndex;
}

void UITryWeaponController::OnEnable() {
  // Comes before the early returns below, so that a preview from an earlier show does not outlive
  // them.
  StopPreview();
  const LevelArgs level = GetSharedObject<LevelsProvider>()->GetActualLevel();
  // Not every level comes with a chapter row, and an empty row reference stands for "no offer" in
  // that case too.
  const RowRef<WeaponTryEntry> offer =
      level.chapterLevel ? level.chapterLevel->TryWeapon.Entry() : RowRef<WeaponTryEntry>();
  if (!offer) return;
  specialItem_ = GetSharedObject<InventoryManager>()->GetItemWithBonus(offer->Bonus);
  if (!specialItem_) return;
  // Bought while the window waited its turn (in the armory): an owned weapon is not for a trial.
  if (specialItem_->Bought()) return Close();
  // Closes without writing to `tryWeaponChoices`, since the player has given no answer.
  const UITryWeaponHierarchy& view = *hierarchy_;
  if (rewardedButton_ && specialItem_->Entry && specialItem_->Entry->Bonus)
    rewardedButton_->SetRewardName(specialItem_->Entry->Bonus->AdminTitle);
  if (view.weaponArt) {
    liveSnapshot_ = GetSharedObject<InventorySnapshotManager>()->ApplySnapshot(
        *specialItem_, *view.weaponArt, nullptr, true, false);
    if (liveSnapshot_) {
      // The action keeps its own shared pointer, so this snapshot is still there to dispose of
      // after `liveSnapshot_` has been cleared or replaced. `StopPreview` may have disposed of it
      // by then, so a snapshot's `Dispose` has to bear a second call.
      const std::shared_ptr<InventoryItemSnapshotArgs> preview = liveSnapshot_;
      AddDisposable(Action(this, [preview] { preview->Dispose(); }));
    }
  }
  if (view.title) view.title->SetText(offer->Title());
  // This and the lines below undo what `HandleTry` does to the label and the button, so that a
  // window shown again can be answered again.
  if (view.declineLabel) {
    view.declineLabel->Object().SetActive(true);
    view.declineLabel->SetAlpha(1);
  }
  if (declineButton_) declineButton_->SetInteractable(true);
  if (view.tryButton && view.tryButton->Button) view.tryButton->Button->SetInteractable(true);
}

void UITryWeaponController::OnDisable() { StopPreview(); }

// Can be called at any time: the pointer is cleared after disposal, so a second call does nothing.
void UITryWeaponController::StopPreview() {
  if (liveSnapshot_) liveSnapshot_->Dispose();
  liveSnapshot_ = nullptr;
}

void UITryWeaponController::HandleUpdate() {
  if (liveSnapshot_ && rotationPanelController_) rotationPanelController_->OnUpdate(*liveSnapshot_);
}

void UITryWeaponController::HandleTry() {
  const UITryWeaponHierarchy& view = *hierarchy_;
  // Turned off before anything else, so that a second press cannot start another trial while the
  // equipping is under way.
  if (view.tryButton && view.tryButton->Button) view.tryButton->Button->SetInteractable(false);
  if (view.declineLabel) view.declineLabel->Object().SetActive(false);
  // With no item to equip, the window closes and no choice is recorded.
  if (!specialItem_) return Close();
  const int32_t levelIndex = LevelIndex();
  const auto model = GetSharedObject<TryWeaponModel>();
  // Both records are written before the equipping starts, so they are in place by the time its
  // callback runs. An item without an `ItemEntry` has no id to remember, but its choice still
  // counts.
  if (specialItem_->ItemEntry) model->triedWeapons.insert(specialItem_->ItemEntry.Id());
  model->tryWeaponChoices[levelIndex] = true;
  // `Close` is handed over as the callback and not called here, so the window stays up until the
  // holder invokes it.
  GetSharedObject<PlayerMobHolder>()->TryEquipOnMob(specialItem_,
                                                    {this, &UITryWeaponController::Close});
}

void UITryWeaponController::HandleDecline() {
  // Stores an explicit false, which unlike a missing entry shows that the question was answered.
  // `triedWeapons` is left as it was.
  GetSharedObject<TryWeaponModel>()->tryWeaponChoices[LevelIndex()] = false;
  Close();
}

void UITryWeaponController::Close() {
  GetSharedObject<WindowsManager>()->CloseWindow(ContentLink<WindowsEntry>(kWindow));
}

}  // namespace zavudu

#include "meta/items/ui_item_progress.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/ui/controls/slider.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_item_model.h"
#include "model/bonuses/item_view_data.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

void UIItemProgressController::OnEnable() {
  const Ref<CampaignItemsUnlockingManager> unlocking =
      GetSharedObject<CampaignItemsUnlockingManager>();
  const InventoryItemModel* item = unlocking->GetCurrentItem(false);
  const std::optional<LockedRewardModel> reward = unlocking->TryGetUnlockProgress();
  if (hierarchy_->standalone) hierarchy_->SetActive(item && reward);
  if (!item || !reward) return;
  const IntRange& progress = reward->progress;
  // The count is of waves won towards the item's offer, which the texts say. Once they are all won
  // the item has been offered and stays for sale until it is bought: the title says so, where
  // "up next" over a full bar read as a promise still to keep.
  const bool reached = progress.min >= progress.max;
  hierarchy_->title->SetText(
      ReplaceAll(UiText(reached ? "UI_ItemProgress_Ready" : "UI_ItemProgress_Title"), "%status%",
                 item->Title()));
  hierarchy_->progress->SetRange(0, static_cast<float>(progress.max));
  hierarchy_->progress->SetValueWithoutNotify(static_cast<float>(progress.min));
  // A full count said nothing once the item was for sale: the label tells where it is sold.
  if (hierarchy_->progressLabel)
    hierarchy_->progressLabel->SetText(
        reached ? UiText("UI_ItemProgress_InArmory")
                : ReplaceAll(UiText("UI_ItemProgress_Stages"), "%status%",
                             Format("{0}/{1}", progress.min, progress.max)));
  if (hierarchy_->icon && item->ViewData && item->ViewData->icon)
    GetSharedObject<IconsManager>()->AssignIcon(item->ViewData->icon, *hierarchy_->icon);
}

}  // namespace zavudu

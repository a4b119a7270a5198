/*
 * Shows the subscription's reward and lets the player claim it. OnInit fetches the controller,
 * wires the button and sets the fixed texts; OnEnable fills in the reward and title from the
 * controller's shop item. A press runs HandleClaim, which claims, sends the icons flying and hands
 * Close over as their callback.
 */
#include "shop/subscriptions/ui_zavudu_subscription_rewards_window.h"

#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "engine/ui/graphics/text.h"
#include "shop/subscriptions/zavudu_subscription_controller.h"
#include "shop/widgets/ui_bonus_widget.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/shop_item_tables.h"
#include "ui/framework/tweens/tween_presets.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {
namespace {

// Compared with the id of a label's ShopItemLabelType to find the one used as the title.
constexpr int32_t kTitleLabel = 1;

void SetInteractable(const Ref<UILabeledButton>& button, bool interactable) {
  if (button && button->Button) button->Button->SetInteractable(interactable);
}

}  // namespace

void UIZavuduSubscriptionRewardsWindowHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("rewardsTitle", rewardsTitle);
  fields.Add("bonusSlots", bonusSlots);
  fields.Add("getButton", getButton);
}

UIZavuduSubscriptionRewardsWindow::UIZavuduSubscriptionRewardsWindow() = default;
UIZavuduSubscriptionRewardsWindow::~UIZavuduSubscriptionRewardsWindow() = default;

std::string UIZavuduSubscriptionRewardsWindow::ElementId() const {
  return ZavuduUiUiElement::SubscriptionRewardsWindow;
}

std::unique_ptr<TweenPreset> UIZavuduSubscriptionRewardsWindow::GetAppearanceTween() {
  return std::make_unique<FaderTween>(hierarchy_->Object(), FADE_SECONDS);
}

void UIZavuduSubscriptionRewardsWindow::OnInit() {
  subscriptionController_ = GetSharedObject<ZavuduSubscriptionController>();
  if (hierarchy_->getButton && hierarchy_->getButton->Button)
    AddButton(hierarchy_->getButton->Button, {this, &Self::HandleClaim});
  // AddDisposable takes over the widget; `reward_` is the handle that OnEnable and HandleClaim
  // use, so OnInit must have run before them.
  reward_ = AddDisposable(std::make_unique<UIBonusWidget>(hierarchy_->bonusSlots, *context));
  if (hierarchy_->getButton && hierarchy_->getButton->Label)
    hierarchy_->getButton->Label->SetText(Localisation::Get("UI_Subscriptions_GetReward"));
  if (hierarchy_->rewardsTitle)
    hierarchy_->rewardsTitle->SetText(Localisation::Get("UI_Subscriptions_EverydayReward"));
}

void UIZavuduSubscriptionRewardsWindow::OnEnable() {
  const RowRef<ShopItemsEntry> item = subscriptionController_->Entry();
  // Without a shop item the window keeps its earlier reward, title and button state.
  if (!item) return;
  for (const RowRef<ShopItemBonusesEntry>& row : item->Bonuses.Items()) {
    // Only the first subscription row with a bonus is shown. Of a plain row, a subscription row
    // with bonus A and another with bonus B, the widget gets A.
    const RowRef<BonusEntry> bonus = row->BySubscription ? RowRef<BonusEntry>(row->Bonus) : nullptr;
    if (!bonus) continue;
    reward_->InitBonus(*bonus);
    break;
  }
  for (const RowRef<ShopItemLabelEntry>& label : item->Label.Items()) {
    if (label->ShopItemLabelType.Id() != kTitleLabel) continue;
    if (hierarchy_->title) hierarchy_->title->SetText(label->Text());
    break;
  }
  // Undoes the lock left by HandleClaim; without it the button would stay dead when the window is
  // enabled again.
  SetInteractable(hierarchy_->getButton, true);
}

void UIZavuduSubscriptionRewardsWindow::HandleClaim() {
  // Locked before the claim, so that a second press while the icons fly cannot claim again.
  SetInteractable(hierarchy_->getButton, false);
  subscriptionController_->ClaimRewards();
  reward_->SendFlyingIcons({this, &Self::Close});
}

void UIZavuduSubscriptionRewardsWindow::Close() {
  GetSharedObject<WindowsManager>()->CloseWindow();
}

}  // namespace zavudu

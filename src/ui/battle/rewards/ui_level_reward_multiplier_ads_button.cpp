/*
 * Drives the ad button of a claim block: what it offers, its lock, its fade and the extra reward
 * that a claim sends flying. Presses and payment go through an inner TicketsRewardedButton, whose
 * callbacks keep adPending_, while locked_ remembers what the owner asked for. The two flags sort
 * out the ad service's events, which are subscribed for the rewarded unit as a whole: a close
 * during a pending ad reopens the offer, and other closes or loads put the lock back. SetModifier
 * has to run for each new offer, since it resets Reward.
 */
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/text/format.h"
#include "services/ads/ads_game_controller.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

void UILevelRewardMultiplierAdsButtonHierarchy::Fields(engine::FieldList& fields) {
  TicketsRewardedButtonHierarchy::Fields(fields);
  fields.Add("multiplierLabel", multiplierLabel);
  fields.Add("multiplierObject", multiplierObject);
  fields.Add("icon", icon);
  fields.Add("multiplierBackgrounds", multiplierBackgrounds);
}

void MultiplierBackgroundType::SetActive(bool active) const {
  if (background) background->Object().SetActive(active);
}

UILevelRewardMultiplierAdsButton::UILevelRewardMultiplierAdsButton(
    UILevelRewardMultiplierAdsButtonHierarchy& view, Context& context, Action onRewarded)
    : view_(view), context_(context) {
  auto button =
      std::make_unique<TicketsRewardedButton>(view, context,
                                              Action(this,
                                                     [this, onRewarded = std::move(onRewarded)] {
                                                       // Cleared before the owner's action, so a close that
                                                       // follows the payment finds nothing pending and
                                                       // leaves the button locked.
                                                       adPending_ = false;
                                                       SafeInvoke(onRewarded);
                                                     }),
                                              "level_reward_multiply");
  ad_ = *button;
  ad_->preClickCallback = {this, [this] { adPending_ = true; }};
  ad_->buttonClickCallback = {this, [this] { Clicked.SafeInvoke(); }};
  AddDisposable(std::move(button));
  const auto ads = context.GetSharedObject<AdsGameController>();
  AddDisposable(ads->SubscribeToAdClose(AdUnit::Rewarded,
                                        {this, &UILevelRewardMultiplierAdsButton::HandleAdClosed}));
  // The next ad loads a moment after a paid one closes, and the ad button then looks pressable.
  AddDisposable(ads->SubscribeToAdLoad(AdUnit::Rewarded, {this, [this](bool) { KeepLocked(); }}));
}

void UILevelRewardMultiplierAdsButton::SetLocked(bool locked) {
  // Kept apart from the view's own state, so KeepLocked can put the lock back after something else
  // has made the button pressable.
  locked_ = locked;
  ad_->LockButton(locked);
  if (view_ && view_->Button) view_->Button->SetInteractable(!locked);
}

void UILevelRewardMultiplierAdsButton::SetupBooster(RowRef<AdBoostersEntry> booster,
                                                    const MoneyBatch& reward) {
  ad_->SetupBooster(std::move(booster), reward);
}

int32_t UILevelRewardMultiplierAdsButton::TryGetBoostModifier() const {
  return ad_->TryGetBoostModifier();
}

void UILevelRewardMultiplierAdsButton::HandleAdClosed() {
  // An ad closed before its reward leaves the offer open; after a paid one the button stays
  // locked, although the closed ad has made it look pressable again.
  if (adPending_) {
    adPending_ = false;
    return SetLocked(false);
  }
  KeepLocked();
}

void UILevelRewardMultiplierAdsButton::KeepLocked() {
  if (locked_ && view_ && view_->Button) view_->Button->SetInteractable(false);
}

void UILevelRewardMultiplierAdsButton::Fade(bool visible, float seconds) {
  // An older fade-out ends by deactivating the view, so it must be killed before the button is
  // shown again.
  engine::tween::Kill(fadeTween_);
  if (!view_) return;
  engine::CanvasGroup* group = view_->canvasGroup.Get();
  if (visible) view_->SetActive(true);
  if (seconds <= 0 || !group) {
    if (group) group->SetAlpha(visible ? 1 : 0);
    view_->SetActive(visible);
    return;
  }
  // While fading out the view stays active, for 0.3 s after a claim, and is switched off only when
  // the fade completes.
  fadeTween_ = engine::tween::Fade(*group, visible ? 1.0f : 0.0f, seconds)
                   .OnComplete({this, [this, visible] {
                                  if (view_) view_->SetActive(visible);
                                }});
}

engine::Vec2 UILevelRewardMultiplierAdsButton::IconPosition() const {
  if (!view_ || !view_->icon) return {};
  const engine::Vec3 position = view_->icon->Object().Position();
  return {position.x, position.y};
}

void UILevelRewardMultiplierAdsButton::SetModifier(const Modifier& modifier,
                                                   const MoneyBatch& rewards) {
  // Only a fixed offer whose batch is found fills this again, so an old reward cannot fly on the
  // claim of a new offer.
  Reward = {};
  const bool fixed = modifier.type == ShowAfterLevel::FixedAdsAdditionalModifier ||
                     modifier.type == ShowAfterLevel::FixedAdsAdd;
  if (view_->multiplierObject)
    view_->multiplierObject->SetActive(modifier.type != ShowAfterLevel::AdsBooster);
  if (fixed) {
    ShowFixedReward(modifier);
  } else {
    const bool wheel = modifier.type == ShowAfterLevel::AdsBooster;
    // With a multiplier of 3 the name and the multiplier label both read "x3". The wheel's value
    // of 2 gives the name "x2" alone: the label is left untouched and multiplierObject is hidden
    // above.
    ad_->SetRewardTriggerAndName(wheel ? "wheel" : "level_reward_multiply",
                                 Format("x{0}", modifier.value));
    if (view_->Label) view_->Label->SetText(UiText("UI_Reward_Get"));
    if (modifier.type != ShowAfterLevel::AdsBooster) {
      if (view_->multiplierLabel) view_->multiplierLabel->SetText(Format("x{0}", modifier.value));
      if (rewards.HasValues()) ShowIcon(rewards.Values.begin()->second);
    }
  }
  ShowBackgrounds(modifier);
}

void UILevelRewardMultiplierAdsButton::ShowFixedReward(const Modifier& modifier) {
  const std::shared_ptr<Content> content = context_.FindContent();
  // The value is a row id here; when the batch or the currency of its last value is missing, the
  // method returns with Reward empty and the texts and icon as they were.
  const auto batch = content ? content->Get<MoneyBatchEntry>(modifier.value) : nullptr;
  if (!batch) return;
  const MoneyValue last = MoneyBatch(batch).LastValue;
  if (!last.Entry()) return;
  ad_->SetRewardTriggerAndName("level_reward_multiply",
                               Format("{0} {1}", last.Value, last.Entry()->TechTitle));
  const std::string amount = Format("+{0}", last.Value);
  // For a last value of 50, FixedAdsAdd puts "+50" on the multiplier label beside the usual button
  // text, while the other fixed kind puts "+50" on the button's own label.
  const bool add = modifier.type == ShowAfterLevel::FixedAdsAdd;
  if (view_->Label) view_->Label->SetText(add ? UiText("UI_Reward_Get") : amount);
  if (add && view_->multiplierLabel) view_->multiplierLabel->SetText(amount);
  ShowIcon(last);
  Reward = last;
}

void UILevelRewardMultiplierAdsButton::ShowIcon(const MoneyValue& money) {
  const RowRef<MoneyEntry>& currency = money.Entry();
  if (!view_->icon || !currency || !currency->Icon) return;
  context_.GetSharedObject<IconsManager>()->AssignIcon(currency->Icon, *view_->icon);
}

void UILevelRewardMultiplierAdsButton::ShowBackgrounds(const Modifier& modifier) {
  const auto bits = static_cast<int32_t>(modifier.type);
  // A background shows when its mask covers every bit of the type: a type of 4 with a mask of 6
  // leaves 0 and shows, with a mask of 2 it leaves 4 and hides. A type of 0 would match every
  // background.
  for (const MultiplierBackgroundType& background : view_->multiplierBackgrounds)
    background.SetActive((bits & ~background.multiplierType) == 0);
}

}  // namespace zavudu

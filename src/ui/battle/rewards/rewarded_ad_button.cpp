/*
 * Shows a rewarded ad on a press and runs the owner's action when the ad pays. Each press takes
 * out two subscriptions, for the reward and for the close, and the first to fire ends both, so one
 * press has one outcome: paid, or unlocked again.
 */
#include "ui/battle/rewards/rewarded_ad_button.h"

#include "core/context/context.h"
#include "engine/ui/controls/button.h"
#include "services/ads/ads_game_controller.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

RewardedAdButton::RewardedAdButton(engine::Button& button, Context& context, Action onRewarded,
                                   std::string placement)
    : button_(button),
      context_(context),
      onRewarded_(std::move(onRewarded)),
      placement_(std::move(placement)) {
  AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
      UiElement::CommonButton, button, {this, &RewardedAdButton::HandleClick}));
  // The two subscriptions change with each press, so they stay outside the list, and this ends
  // whichever are open at disposal.
  AddDisposable(Action(this, &RewardedAdButton::EndPendingAd));
}

void RewardedAdButton::SetLocked(bool locked) {
  locked_ = locked;
  if (button_) button_->SetInteractable(!locked);
}

void RewardedAdButton::HandleClick() {
  if (locked_) return;
  Clicked.SafeInvoke();
  SetLocked(true);
  // A new press replaces whatever reward was still pending.
  EndPendingAd();
  const auto ads = context_.GetSharedObject<AdsGameController>();
  rewardedSubscription_ = ads->SubscribeToPendingReward({this, &RewardedAdButton::HandleRewarded});
  closedSubscription_ =
      ads->SubscribeToAdClose(AdUnit::Rewarded, {this, &RewardedAdButton::HandleClosed});
  ads->ShowAd(AdUnit::Rewarded);
}

void RewardedAdButton::HandleRewarded() {
  // Ending the close subscription too keeps HandleClosed from unlocking after a paid ad; the owner
  // calls SetLocked(false) to open it again.
  EndPendingAd();
  SafeInvoke(onRewarded_);
}

void RewardedAdButton::HandleClosed() {
  EndPendingAd();
  SetLocked(false);
}

void RewardedAdButton::EndPendingAd() {
  rewardedSubscription_.Dispose();
  closedSubscription_.Dispose();
}

}  // namespace zavudu

/*
 * Requests and subscriptions from game code are handed on to the ad plug-in found in `OnInit`, or
 * to a stub owned here. The other methods use `ads_` without a check, so `OnInit` has to run
 * before them.
 */
#include "services/ads/ads_game_controller.h"

#include "services/ads/editor_ads_stub.h"

namespace zavudu {

void AdsGameController::OnInit() {
  ads_ = TryGetSharedObject<IAdPluginController>();
  if (ads_) return;
  stub_ = std::make_unique<EditorAdsStub>();
  ads_ = *stub_;
}

Subscription AdsGameController::SubscribeToAdLoad(AdUnit unit, Delegate<void(bool)> handler) {
  return ads_->GetLoadedAction(unit).Subscribe(std::move(handler));
}

Subscription AdsGameController::SubscribeToAdOpen(AdUnit unit, Action handler) {
  return ads_->OpenEvent(unit).Subscribe(std::move(handler));
}

Subscription AdsGameController::SubscribeToAdClose(AdUnit unit, Action handler) {
  return ads_->ClosedEvent(unit).Subscribe(std::move(handler));
}

Subscription AdsGameController::SubscribeToAdRewarded(AdUnit unit, Action handler) {
  // Other units get an empty subscription, and their handler is dropped without being called.
  if (unit != AdUnit::Rewarded) return {};
  return ads_->RewardedAdRewarded.Subscribe(std::move(handler));
}

Subscription AdsGameController::SubscribeToPendingReward(Action handler) {
  pendingReward_.Dispose();
  pendingReward_ = SubscribeToAdRewarded(AdUnit::Rewarded, std::move(handler));
  return pendingReward_;
}

void AdsGameController::ShowAd(AdUnit unit, const Action& onSuccess) {
  const bool skip = Ads::DeveloperSettings::disableAllAds;
  // With ads switched off the order is `onSuccess`, then the global event, then the reward for a
  // rewarded unit. The plug-in's own `ShowAd` is not called in that case, so the reward has to be
  // raised here.
  skip ? SafeInvoke(onSuccess) : ads_->ShowAd(unit);
  context->events.Invoke<ShowAdsGlobalEvent>();
  if (skip && unit == AdUnit::Rewarded) ads_->OnRewarded(unit);
}

}  // namespace zavudu

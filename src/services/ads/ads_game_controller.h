#pragma once

#include "services/ads/ad_plugin_controller.h"

namespace zavudu {

/// Raised on the facade's bus at every request for an ad.
struct ShowAdsGlobalEvent : GlobalEvent {};

/// Where game code asks for ads and hears of them. With no plug-in registered every ad counts as
/// loaded and rewards at once. Dispose a subscription to end it.
class AdsGameController final : public ContextInstance {
 public:
  Subscription SubscribeToAdLoad(AdUnit unit, Delegate<void(bool loaded)> handler);
  Subscription SubscribeToAdOpen(AdUnit unit, Action handler);
  Subscription SubscribeToAdClose(AdUnit unit, Action handler);
  /// Only a rewarded video rewards.
  Subscription SubscribeToAdRewarded(AdUnit unit, Action handler);
  /// The reward that a rewarded click waits for. One is pending at a time: a new one ends the one
  /// before, whichever button made it, so an ad closed unpaid leaves nothing for the next ad.
  Subscription SubscribeToPendingReward(Action handler);

  bool IsAdLoaded(AdUnit unit) const { return ads_->AdIsLoaded(unit); }
  void LoadInterstitial() { ads_->LoadInterstitial(); }
  /// `onSuccess` is called only while ads are switched off by the developer; a real ad tells how it
  /// went through the events alone.
  void ShowAd(AdUnit unit, const Action& onSuccess = {});

 protected:
  void OnInit() override;

 private:
  std::unique_ptr<IAdPluginController> stub_;
  Ref<IAdPluginController> ads_;
  Subscription pendingReward_;
};

}  // namespace zavudu

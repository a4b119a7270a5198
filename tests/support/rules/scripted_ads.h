#pragma once

#include "services/ads/ad_plugin_controller.h"

namespace zavudu::testing {

/// A mediation service whose rewarded ads are always loaded and end when the test says so:
/// `root_->shared.AddAlias<ScriptedAds, IAdPluginController>()`.
class ScriptedAds final : public Tracked, public IAdPluginController {
 public:
  bool IsInitialized() const override { return true; }
  void ShowAd(AdUnit) override { ++shown; }
  bool AdIsLoaded(AdUnit) const override { return true; }
  void LoadInterstitial() override {}
  void SetConsent(bool) override {}

  /// The player watches the rewarded ad to its end.
  void Watch() {
    OnRewarded(AdUnit::Rewarded);
    ClosedEvent(AdUnit::Rewarded).SafeInvoke();
  }
  /// The player closes the rewarded ad before its reward.
  void CloseEarly() { ClosedEvent(AdUnit::Rewarded).SafeInvoke(); }

  /// The ads asked for so far.
  int shown = 0;
};

}  // namespace zavudu::testing

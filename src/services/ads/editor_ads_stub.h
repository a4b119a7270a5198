#pragma once

#include "core/context/context_instance.h"
#include "services/ads/ad_plugin_controller.h"

namespace zavudu {

/// The plug-in in use when none is registered: always initialised and loaded, and a shown ad is
/// rewarded at once. Nothing registers it as a service; `AdsGameController` keeps its own.
class EditorAdsStub final : public ContextInstance, public IAdPluginController {
 public:
  bool IsInitialized() const override { return true; }
  void ShowAd(AdUnit) override { OnRewarded(AdUnit::Rewarded); }
  bool AdIsLoaded(AdUnit) const override { return true; }
  void LoadInterstitial() override {}
  void SetConsent(bool) override {}
};

}  // namespace zavudu

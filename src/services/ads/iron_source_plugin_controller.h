#pragma once

#include "engine/data/field_types.h"
#include "services/ads/ad_mediation_sdk.h"

namespace zavudu {

struct IronSourceSettingsSO {
  void Fields(engine::FieldList& fields);

  std::string IosAppId;
  std::string AndroidAppId;
};

/// Starts with the consent stored on the device; the consent screen passes a new answer on. The
/// application key is never logged.
class IronSourcePluginController final : public AdPluginControllerBase {
 public:
  static constexpr char SETTINGS_NAME[] = "IronSourceSettings";

  void LoadInterstitial() override { sdk_->LoadInterstitial(); }
  void SetConsent(bool consent) override { sdk_->SetConsent(consent); }

 private:
  void OnInitPlugin() override;
  void PluginShowAd(AdUnit unit) override { sdk_->Show(unit); }
  bool IsAdLoaded(AdUnit unit) const override;

  void SubscribeToSdk();
  void HandleInitCompleted();
  void HandleAvailability(AdUnit unit, bool available);
  void HandleClosed(AdUnit unit);

  Ref<IAdMediationSdk> sdk_;
};

}  // namespace zavudu

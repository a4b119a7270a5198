#pragma once

#include "services/ads/ad_plugin_controller.h"

namespace zavudu {

struct AdImpression {
  /// In US dollars.
  std::optional<double> revenue;
  std::string adNetwork;
  std::string instanceName;
  std::string adUnit;
};

struct AdError {
  int32_t code = 0;
  std::string description;
};

/// What the game asks of the mediation service. A service of the root context, which raises its
/// events on the main thread.
class IAdMediationSdk {
 public:
  virtual ~IAdMediationSdk() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  /// Rewarded videos load by themselves.
  virtual void LoadInterstitial() = 0;
  virtual bool IsAvailable(AdUnit unit) const = 0;
  virtual void Show(AdUnit unit) = 0;

  Event<> InitCompleted;
  Event<AdUnit, bool> AvailabilityChanged;
  Event<AdUnit> Opened;
  Event<> Rewarded;
  Event<AdUnit> Closed;
  /// A load or a show.
  Event<const AdError&> Failed;
  Event<const AdError&> OfferwallCreditsFailed;
  Event<const AdImpression&> ImpressionDataReady;
};

}  // namespace zavudu

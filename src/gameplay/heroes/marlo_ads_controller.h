#pragma once

#include <cstdint>
#include <string>

#include "core/context/context_instance.h"
#include "core/registry/plugin_loader.h"

namespace zavudu {

/// The level's say in ads, asked by the screens: while `SubscribedNoAds` is set no ad is shown.
class IZavuduAdsController {
 public:
  virtual ~IZavuduAdsController() = default;
  virtual bool SubscribedNoAds() const = 0;
  virtual void SetSubscribedNoAds(bool subscribed) = 0;
  /// The campaign's count of completed levels when the player last watched a rewarded ad.
  virtual int32_t LastLevelWithRewardedAds() const = 0;
  virtual void SetLastLevelWithRewardedAds(int32_t level) = 0;
  /// An interstitial between levels.
  virtual void TryShowLevelInterstitial() = 0;
  virtual void TryShowInterstitial(const std::string& trigger) = 0;
};

/// The hero line's ads controller. The line shows no interstitials; the two values are kept for
/// the screens.
class MarloAdsController final : public SharedObject, public IZavuduAdsController {
 public:
  bool SubscribedNoAds() const override { return subscribedNoAds_; }
  void SetSubscribedNoAds(bool subscribed) override { subscribedNoAds_ = subscribed; }
  int32_t LastLevelWithRewardedAds() const override { return lastLevelWithRewardedAds_; }
  void SetLastLevelWithRewardedAds(int32_t level) override { lastLevelWithRewardedAds_ = level; }
  void TryShowLevelInterstitial() override {}
  void TryShowInterstitial(const std::string&) override {}

 private:
  bool subscribedNoAds_ = false;
  int32_t lastLevelWithRewardedAds_ = 0;
};

/// Once the deploy has loaded, makes `MarloAdsController` the game's `IZavuduAdsController`.
class MarloPluginLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

}  // namespace zavudu

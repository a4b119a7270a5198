#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"

namespace zavudu {

enum class AdUnit { Rewarded, Interstitial, Offerwall };

const char* ToString(AdUnit unit);

namespace Ads {

struct DeveloperSettings {
  /// Every unit counts as loaded, and rewards are granted without an ad.
  static inline bool disableAllAds = false;
  static inline bool disableReception = false;
};

}  // namespace Ads

/// The seam between the game and an ad mediation service. A service of the root context, so the
/// game's subscriptions to it must end with their own context.
class IAdPluginController {
 public:
  virtual ~IAdPluginController() = default;

  virtual bool IsInitialized() const = 0;
  /// Does nothing unless the unit is loaded; only the events tell that an ad was shown.
  virtual void ShowAd(AdUnit unit) = 0;
  virtual bool AdIsLoaded(AdUnit unit) const = 0;
  virtual void LoadInterstitial() = 0;
  /// The player's answer on the consent screen.
  virtual void SetConsent(bool consent) = 0;

  Event<bool>& GetLoadedAction(AdUnit unit);
  Event<>& OpenEvent(AdUnit unit);
  Event<>& ClosedEvent(AdUnit unit);
  /// Raises the unit's reward event; an interstitial has none.
  void OnRewarded(AdUnit unit);

  Event<bool> RewardedAdLoadedChanged;
  Event<bool> InterstitialAdLoadedChanged;
  Event<bool> OfferwallAdLoadedChanged;
  Event<> RewardedAdRewarded;
  Event<> OfferwallAdRewarded;
  Event<> RewardedAdClosed;
  Event<> OfferwallAdClosed;
  Event<> InterstitialAdClosed;
  Event<> RewardedAdOpen;
  Event<> OfferwallAdOpen;
  Event<> InterstitialAdOpen;
};

/// The rules that every mediation service shares. Registering it starts the SDK.
class AdPluginControllerBase : public SharedObjectWithDisposeFlagCheck, public IAdPluginController {
 public:
  bool IsInitialized() const override { return initialized_; }
  void ShowAd(AdUnit unit) override;
  bool AdIsLoaded(AdUnit unit) const override;
  /// Only the first call does anything.
  void InitPlugin();

 protected:
  void Initialize() override { InitPlugin(); }
  virtual void OnInitPlugin() = 0;
  virtual void PluginShowAd(AdUnit unit) = 0;
  virtual bool IsAdLoaded(AdUnit unit) const = 0;

  void OnLoadedChanged(AdUnit unit, bool loaded);
  void OnOpen(AdUnit unit) { OpenEvent(unit).SafeInvoke(); }
  void OnClosed(AdUnit unit) { ClosedEvent(unit).SafeInvoke(); }

  bool initialized_ = false;

 private:
  bool initStarted_ = false;
};

}  // namespace zavudu

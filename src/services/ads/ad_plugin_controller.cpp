/*
 * Maps each ad unit to its own events and guards the calls into the mediation service.
 * `AdPluginControllerBase` checks the state and leaves the real work to the derived class, which
 * also has to set `initialized_`, or `ShowAd` does nothing.
 */
#include "services/ads/ad_plugin_controller.h"

#include "core/log/log.h"

namespace zavudu {
namespace {

template <class T>
T& OfUnit(AdUnit unit, T& rewarded, T& interstitial, T& offerwall) {
  // Whatever is not one of the first two falls to the offerwall, so a new unit needs its own
  // branch here.
  return unit == AdUnit::Rewarded       ? rewarded
         : unit == AdUnit::Interstitial ? interstitial
                                        : offerwall;
}

}  // namespace

const char* ToString(AdUnit unit) {
  // The type is spelled out so that the literals bind as pointers; the chosen pointer is copied
  // before those temporaries end.
  return OfUnit<const char* const>(unit, "Rewarded", "Interstitial", "Offerwall");
}

Event<bool>& IAdPluginController::GetLoadedAction(AdUnit unit) {
  return OfUnit(unit, RewardedAdLoadedChanged, InterstitialAdLoadedChanged,
                OfferwallAdLoadedChanged);
}

Event<>& IAdPluginController::OpenEvent(AdUnit unit) {
  return OfUnit(unit, RewardedAdOpen, InterstitialAdOpen, OfferwallAdOpen);
}

Event<>& IAdPluginController::ClosedEvent(AdUnit unit) {
  return OfUnit(unit, RewardedAdClosed, InterstitialAdClosed, OfferwallAdClosed);
}

void IAdPluginController::OnRewarded(AdUnit unit) {
  if (unit == AdUnit::Rewarded) RewardedAdRewarded.SafeInvoke();
  if (unit == AdUnit::Offerwall) OfferwallAdRewarded.SafeInvoke();
}

void AdPluginControllerBase::ShowAd(AdUnit unit) {
  const bool loaded = AdIsLoaded(unit);
  Log::Info("Try show ad {0}: initialized {1}, loaded {2}", unit, initialized_, loaded);
  // With `disableAllAds` on, `loaded` is true without an ad, so `PluginShowAd` can be reached with
  // none ready.
  if (initialized_ && loaded) PluginShowAd(unit);
}

bool AdPluginControllerBase::AdIsLoaded(AdUnit unit) const {
  return Ads::DeveloperSettings::disableAllAds || IsAdLoaded(unit);
}

void AdPluginControllerBase::InitPlugin() {
  // The flag is set before the call, so a nested call does nothing and a failed start is not
  // repeated.
  if (!std::exchange(initStarted_, true)) OnInitPlugin();
}

void AdPluginControllerBase::OnLoadedChanged(AdUnit unit, bool loaded) {
  Log::Info("[IronSource] {0} ads loaded changed: {1}", unit, loaded);
  GetLoadedAction(unit).SafeInvoke(loaded);
}

}  // namespace zavudu

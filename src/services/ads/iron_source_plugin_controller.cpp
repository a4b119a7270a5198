/*
 * Connects the mediation SDK to the game's ad plug-in interface. `OnInitPlugin` subscribes to the
 * SDK, reads the application ids, passes on user and consent, and then starts it. From there the
 * SDK's events drive the class: completion sets `initialized_` and requests the first
 * interstitial, and the handlers turn the rest into the base class's loaded, open, rewarded and
 * closed notices. Load and offerwall failures are just logged.
 */
#include "services/ads/iron_source_plugin_controller.h"

#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/log/log.h"
#include "core/storage/local_data.h"
#include "core/time/engine_events.h"
#include "engine/assets/asset_source.h"
#include "engine/platform/device.h"
#include "foundation/text/strings.h"
#include "ui/framework/consent/gdpr_controller.h"

namespace zavudu {

void IronSourceSettingsSO::Fields(engine::FieldList& fields) {
  fields.Add("IosAppId", IosAppId);
  fields.Add("AndroidAppId", AndroidAppId);
}

void IronSourcePluginController::OnInitPlugin() {
  sdk_ = GetSharedObject<IAdMediationSdk>();
  // Subscribing comes before `Init`, so a completion raised early is not missed.
  SubscribeToSdk();
  const auto settings = engine::Resources().Find<IronSourceSettingsSO>(SETTINGS_NAME);
  // Both ids are required whatever the platform: an Android build with a blank `IosAppId` stops
  // here too. `Init` is then not called, and the pause subscription below is not made.
  if (!settings || IsBlank(settings->AndroidAppId) || IsBlank(settings->IosAppId)) {
    return Exc::Report("IRONSOURCE_SETTINGS_CORRUPT",
                       "IronSource settings object is either corrupt or missing.");
  }
  sdk_->SetUserId(engine::Get<engine::Device>().UniqueId());
  // The player may not have seen the consent screen yet: pass what they answered before, once the
  // local store has it; start-up passes it on when the game has loaded.
  sdk_->SetConsent(LocalData::CheckInitialization(true) && GDPRController::Accepted());
  // User id and consent are set before this call, so the SDK has them when it starts.
  sdk_->Init(CompileConstants::ANDROID ? settings->AndroidAppId : settings->IosAppId,
             {AdUnit::Rewarded, AdUnit::Interstitial});
  // The flag is inverted on the way: `isPlaying` false is passed on as paused true.
  AddDisposable(context->events.Subscribe<IsPlayingChanged>(
      this, [this] { sdk_->OnApplicationPause(!IsPlayingChanged::isPlaying); }));
}

bool IronSourcePluginController::IsAdLoaded(AdUnit unit) const {
  // Until the SDK has reported completion the answer is no, without asking it.
  if (!initialized_) return false;
  const bool loaded = sdk_->IsAvailable(unit);
  if (unit == AdUnit::Rewarded) Log::Info("[IronSource] Rewarded loaded: {0}.", loaded);
  if (unit == AdUnit::Interstitial) Log::Info("[IronSource] Interstitial loaded: {0}.", loaded);
  return loaded;
}

void IronSourcePluginController::SubscribeToSdk() {
  using Self = IronSourcePluginController;
  Subscribe(sdk_->InitCompleted, &Self::HandleInitCompleted);
  Subscribe(sdk_->AvailabilityChanged, &Self::HandleAvailability);
  Subscribe(sdk_->Opened, [this](AdUnit unit) { OnOpen(unit); });
  Subscribe(sdk_->Rewarded, [this] { OnRewarded(AdUnit::Rewarded); });
  Subscribe(sdk_->Closed, &Self::HandleClosed);
  Subscribe(sdk_->Failed, [](const AdError& error) {
    Log::Info("[IronSource] Ad failed to load. Error code: <{0}>. {1}", error.code,
              error.description);
  });
  Subscribe(sdk_->OfferwallCreditsFailed, [](const AdError& error) {
    Log::Info("[IronSource] Failed to get offerwall credits: <{0}>. {1}", error.code,
              error.description);
  });
}

void IronSourcePluginController::HandleInitCompleted() {
  Log::Info("[IronSource] Inited!");
  // Set before the load request, so a listener that asks `IsAdLoaded` in response is not turned
  // away as uninitialised.
  initialized_ = true;
  sdk_->ValidateIntegration();
  sdk_->LoadInterstitial();
}

// For rewarded and interstitial ads only a gain is passed on: (Rewarded, false) returns without
// `OnLoadedChanged`, so a listener learns of a loss by asking `IsAdLoaded`. The offerwall passes
// both values on.
void IronSourcePluginController::HandleAvailability(AdUnit unit, bool available) {
  if (unit == AdUnit::Offerwall) {
    Log::Info("[IronSource] Offerwall loaded {0}", available);
  } else if (!available) {
    return;
  } else if (unit == AdUnit::Rewarded) {
    Log::Info("[IronSource] Rewarded video available loaded: true");
  } else {
    Log::Info("[IronSource] Interstitial loaded {0}", available);
  }
  OnLoadedChanged(unit, available);
}

void IronSourcePluginController::HandleClosed(AdUnit unit) {
  // The next interstitial is requested before the close is announced, so listeners to the close
  // find the request already made.
  if (unit == AdUnit::Interstitial) sdk_->LoadInterstitial();
  OnClosed(unit);
}

}  // namespace zavudu

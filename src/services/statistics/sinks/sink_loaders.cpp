/*
 * Ties the outside analytics services into start-up by adding their shared objects to the context.
 * The work is split over two steps: Execute brings up what talks to an SDK, and OnDeployLoaded
 * adds what feeds statistics or ad revenue to it. RegisterSinkLoaders sets the order by sort, with
 * the ad-revenue loaders at 4, behind the services at 3.
 */
#include "services/statistics/sinks/sink_loaders.h"

#include "core/context/context.h"
#include "core/registry/type_registry.h"
#include "services/ads/ad_revenue_controllers.h"
#include "services/sdk/analytics_sdks.h"
#include "services/statistics/sinks/apps_flyer.h"
#include "services/statistics/sinks/facebook.h"
#include "services/statistics/sinks/firebase.h"
#include "services/statistics/sinks/firebase_crashlytics_controller.h"

namespace zavudu {

void FirebaseModule::FacebookLoader::Execute(Context& context) {
  // The core goes in before the crash reporter, whose Initialize looks it up and at once asks
  // whether it is initialized.
  context.shared.Add<FirebaseCoreManager>();
  context.shared.Add<FirebaseCrashlyticsController>();
}

void FirebaseModule::FacebookLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<FirebaseStatistics>();
}

void FacebookModule::FacebookLoader::Execute(Context& context) {
  context.shared.Add<FacebookController>();
}

void FacebookModule::FacebookLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<FBStatistics>();
}

void AppsflyerLoader::Execute(Context& context) { context.shared.Add<AppsFlyerManager>(); }

void AppsflyerLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<AppsFlyerStatistics>();
}

void FirebaseAdImpressionLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<FirebaseAdImpressionController>();
}

void AppsflyerAdRevenueLoader::Execute(Context& context) {
  context.GetSharedObject<IAppsFlyerSdk>()->StartAdRevenue();
}

void AppsflyerAdRevenueLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<AppsflyerAdRevenueController>();
}

void RegisterSinkLoaders(TypeRegistry& registry) {
  registry.Add<IPluginLoader, FirebaseAdImpressionLoader>({.sort = 4});
  // Both classes here are named FacebookLoader, so the key with its scope tells this one from the
  // Facebook module's.
  registry.Add<IPluginLoader, FirebaseModule::FacebookLoader>(
      {.key = "FirebaseModule.FacebookLoader", .sort = 3});
  registry.Add<IPluginLoader, FacebookModule::FacebookLoader>(
      {.key = "FacebookModule.FacebookLoader", .sort = 3});
  registry.Add<IPluginLoader, AppsflyerLoader>({.sort = 3});
  registry.Add<IPluginLoader, AppsflyerAdRevenueLoader>({.sort = 4});
  registry.Add<IPluginLoader, IdfaLoader>();
}

}  // namespace zavudu

/*
 * Two listeners on the mediation SDK's `ImpressionDataReady` forward an impression's revenue
 * straight to an analytics SDK, one to AppsFlyer and one to Firebase. Both subscribe in
 * `Initialize` and look the analytics SDK up when an impression arrives, not before. They do not
 * depend on each other, so an impression with a revenue is logged by each of them.
 */
#include "services/ads/ad_revenue_controllers.h"

#include "services/ads/ad_mediation_sdk.h"
#include "services/sdk/analytics_sdks.h"

namespace zavudu {

void AppsflyerAdRevenueController::Initialize() {
  Subscribe(GetSharedObject<IAdMediationSdk>()->ImpressionDataReady,
            [this](const AdImpression& ad) {
              // The test is for presence, not amount: a revenue of 0 is still logged.
              if (ad.revenue)
                GetSharedObject<IAppsFlyerSdk>()->LogAdRevenue("ironsource", *ad.revenue, "USD");
            });
}

void FirebaseAdImpressionController::Initialize() {
  Subscribe(GetSharedObject<IAdMediationSdk>()->ImpressionDataReady,
            [this](const AdImpression& ad) {
              if (!ad.revenue) return;
              GetSharedObject<IFirebaseSdk>()->LogEvent("ad_impression",
                                                        {{"ad_platform", EventText("ironSource")},
                                                         {"ad_source", ad.adNetwork},
                                                         {"ad_unit_name", ad.instanceName},
                                                         {"ad_format", ad.adUnit},
                                                         {"currency", EventText("USD")},
                                                         {"value", *ad.revenue}});
            });
}

}  // namespace zavudu

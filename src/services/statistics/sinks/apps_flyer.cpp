/*
 * Starts the AppsFlyer SDK from a configuration asset and forwards to it the events whose table
 * row asks for that. The manager's `Inited()` is the gate between the two halves: the sink checks
 * it for each such event and keeps nothing for later.
 */
#include "services/statistics/sinks/apps_flyer.h"

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "engine/platform/device.h"
#include "services/sdk/analytics_sdks.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu {

void AppsFlyerSettingsSO::Fields(engine::FieldList& fields) {
  fields.Add("AppKey", AppKey);
  fields.Add("IosReleaseAppId", IosReleaseAppId);
  fields.Add("IosTestAppId", IosTestAppId);
}

const std::string& AppsFlyerManager::GetIosAppId() const {
  return CompileConstants::RELEASE ? iosReleaseAppId_ : iosTestAppId_;
}

void AppsFlyerManager::OnInit() {
  const auto settings = ProjectConfigs::Get<AppsFlyerSettingsSO>();
  // Without the asset `Inited()` stays false, and the sink drops its events.
  if (!settings) return;
  // The fields are filled before `Start`, whose arguments are read back from them through the
  // getters.
  appKey_ = settings->AppKey;
  iosReleaseAppId_ = settings->IosReleaseAppId;
  iosTestAppId_ = settings->IosTestAppId;
  const auto sdk = GetSharedObject<IAppsFlyerSdk>();
  sdk->SetIsDebug(!CompileConstants::RELEASE);
  sdk->SetCustomerUserId(engine::Get<engine::Device>().UniqueId());
  sdk->Start(GetAppDevKey(), CompileConstants::ANDROID ? "" : GetIosAppId());
  inited_ = true;
}

void AppsFlyerStatistics::HandleEventRequested(const std::string& name,
                                               const StatisticEventArgs& args,
                                               const StatEventsEntry& row) {
  if (!row.Appsflyer || !GetSharedObject<AppsFlyerManager>(false)->Inited()) return;
  // The device id here is the same one the SDK was given as customer id at start.
  EventParams texts = {{"af_customer_user_id", engine::Get<engine::Device>().UniqueId()}};
  for (const EventParams* params : {&args.baseParams, &args.eventParams}) {
    for (const auto& [key, value] : *params) texts.Set(key, EventValueText(value));
  }
  GetSharedObject<IAppsFlyerSdk>()->SendEvent(name, texts);
  // Listeners get the texts exactly as they were passed to the SDK.
  OnEventSent.Invoke(name, texts);
}

}  // namespace zavudu

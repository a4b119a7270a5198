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

void AppsFlyerManager::OnInit() {
  const auto settings = ProjectConfigs::Get<AppsFlyerSettingsSO>();
  if (!settings) return;
  const std::string& iosAppId =
      CompileConstants::RELEASE ? settings->IosReleaseAppId : settings->IosTestAppId;
  const auto sdk = GetSharedObject<IAppsFlyerSdk>();
  sdk->SetIsDebug(!CompileConstants::RELEASE);
  sdk->SetCustomerUserId(engine::Get<engine::Device>().UniqueId());
  sdk->Start(settings->AppKey, CompileConstants::ANDROID ? "" : iosAppId);
  inited_ = true;
}

void AppsFlyerStatistics::HandleEventRequested(const std::string& name,
                                               const StatisticEventArgs& args,
                                               const StatEventsEntry& row) {
  if (!row.Appsflyer || !GetSharedObject<AppsFlyerManager>(false)->Inited()) return;
  EventParams texts = {{"af_customer_user_id", engine::Get<engine::Device>().UniqueId()}};
  for (const EventParams* params : {&args.baseParams, &args.eventParams}) {
    for (const auto& [key, value] : *params) texts.Set(key, EventValueText(value));
  }
  GetSharedObject<IAppsFlyerSdk>()->SendEvent(name, texts);
  OnEventSent.Invoke(name, texts);
}

}  // namespace zavudu

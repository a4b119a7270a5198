#pragma once

#include "engine/data/field_types.h"
#include "services/statistics/hub/statistics_controller.h"

namespace zavudu {

/// A configuration asset; see `ProjectConfigs`.
struct AppsFlyerSettingsSO {
  void Fields(engine::FieldList& fields);

  std::string AppKey;
  std::string IosReleaseAppId;
  std::string IosTestAppId;
};

/// Starts the SDK, unless the build has no settings for it.
class AppsFlyerManager final : public SharedObject {
 public:
  bool Inited() const { return inited_; }
  /// The service's developer key; empty until the SDK has been started.
  const std::string& GetAppDevKey() const { return appKey_; }
  /// The release build's iOS application id, or the test id in any other build.
  const std::string& GetIosAppId() const;

 protected:
  void OnInit() override;

 private:
  bool inited_ = false;
  std::string appKey_;
  std::string iosReleaseAppId_;
  std::string iosTestAppId_;
};

/// Drops events unless the SDK has been started.
class AppsFlyerStatistics final : public StatisticsSink {
 public:
  static inline Event<const std::string&, const EventParams&> OnEventSent;

 private:
  void HandleEventRequested(const std::string& name, const StatisticEventArgs& args,
                            const StatEventsEntry& row) override;
};

}  // namespace zavudu

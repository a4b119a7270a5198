#pragma once

#include "services/sdk/analytics_sdks.h"
#include "services/statistics/hub/statistics_controller.h"

namespace zavudu {

/// Starts the SDK. If that fails, Firebase gets nothing for the rest of the run.
class FirebaseCoreManager final : public SharedObject {
 public:
  bool Initialized() const { return initialized_; }

  Event<> Inited;

 protected:
  void OnInit() override;

 private:
  void HandleDependencies(std::string_view status);

  bool initialized_ = false;
};

/// Drops events until the SDK is ready.
class FirebaseStatistics final : public StatisticsSink {
 public:
  /// A developer method: {"name": "a", "param": ["key"], "value": ["text"]}.
  void SendEventDebug(std::string_view json);

 private:
  void HandleEventRequested(const std::string& name, const StatisticEventArgs& args,
                            const StatEventsEntry& row) override;
  void SendEvent(const std::string& name, const EventParams& baseParams,
                 const EventParams& eventParams);
};

}  // namespace zavudu

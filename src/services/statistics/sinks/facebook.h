#pragma once

#include "services/statistics/hub/statistics_controller.h"

namespace zavudu {

class FBStatistics;

/// Starts the SDK and activates the application, in phone builds only.
class FacebookController final : public SharedObject {
 public:
  /// The SDK has been asked to start and has not answered yet.
  bool IsStarting() const { return starting_; }
  /// The sink whose waiting events go out once the SDK has started; it may live in a lower
  /// context, and may be gone by then.
  void SetWaitingSink(FBStatistics& sink);

 protected:
  void OnInit() override;

 private:
  void HandleInit();

  bool starting_ = false;
  Ref<FBStatistics> waitingSink_;
};

/// Keeps events while the SDK is starting, and drops them when it never will.
class FBStatistics final : public StatisticsSink {
 public:
  void ReleasePendingEvents();

 private:
  struct EventData {
    std::string EventName;
    EventParams Parameters;
  };

  void HandleEventRequested(const std::string& name, const StatisticEventArgs& args,
                            const StatEventsEntry& row) override;

  std::vector<EventData> pending_;
};

}  // namespace zavudu

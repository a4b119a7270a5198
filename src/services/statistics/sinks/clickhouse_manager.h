#pragma once

#include "services/statistics/hub/statistics_controller.h"
#include "services/statistics/sinks/clickhouse_queue.h"

namespace zavudu {

class EngineTimer;
class HttpCommandTask;

struct ClickhouseDeveloperSettings {
  static inline bool log = false;
  /// Batches are formed and stored, but not posted.
  static inline bool block = false;
};

/// Turns events into the collector's short records and posts them in batches: one in flight, at
/// most one every 30 seconds, each kept until the collector answers exactly "ok".
class ClickhouseManager final : public StatisticsSink {
 public:
  /// A developer method.
  static void SwitchClickhouseLogs() { ClickhouseDeveloperSettings::log = true; }

  ClickhouseManager();
  ~ClickhouseManager() override;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void HandleEventRequested(const std::string& name, const StatisticEventArgs& args,
                            const StatEventsEntry& row) override;
  void TrySendNext();
  void Send(const std::string& batch);
  void HandleCompleted();

  ClickhouseQueue queue_;
  std::string statisticsUrl_;
  /// Fixed at the first post.
  std::string deviceId_;
  std::unique_ptr<HttpCommandTask> task_;
  Ref<EngineTimer> snoozeTimer_;
};

}  // namespace zavudu

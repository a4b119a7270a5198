#pragma once

#include <memory>
#include <string>

#include "core/context/context_instance.h"
#include "services/statistics/clickhouse/clickhouse_event_session_saver.h"

namespace zavudu {

class EngineTimer;
class EngineTimerManager;
class HttpCommandTask;
class StatisticsModel;

/// Posts the collector's records, one batch in flight and at most one every `snoozeTime_` seconds;
/// a batch stays stored until the collector answers exactly "ok". One per process, in the root
/// context, beside the `StatisticsModel`: it takes up the last run's lists when it starts.
class ClickhouseStatisticsSender final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// While posts fail, the stored batch keeps at most this many records, dropping the oldest.
  static constexpr size_t kSendingLimit = 600;

  ClickhouseStatisticsSender();
  ~ClickhouseStatisticsSender() override;

  /// Posts every stored record as one batch, when there is an address and something to send and
  /// neither a post nor the pause is running.
  void TrySendNext();

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  /// Restored waiting records count as priority 1 and time 0.
  void SaveEventsFromPreviousSession();
  /// Moves the waiting records behind the sending ones and answers them all as a JSON array.
  std::string FormBatch();
  void Send(const std::string& batch);
  void HandleCompleted();
  void HandleSnoozeEnded();
  std::string DeviceId() const;

  std::unique_ptr<HttpCommandTask> task_;
  Ref<StatisticsModel> model_;
  Ref<EngineTimerManager> timerManager_;
  Ref<EngineTimer> snoozeTimer_;
  const ClickhouseEventSessionSaver& waitingEventSaver_;
  const ClickhouseEventSessionSaver& sendingEventSaver_;
  static constexpr float snoozeTime_ = 30;
  /// Fixed at the first post of the process.
  std::string deviceId_;
};

}  // namespace zavudu

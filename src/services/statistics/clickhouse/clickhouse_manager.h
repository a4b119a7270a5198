#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/statistics/clickhouse/clickhouse_event_session_saver.h"
#include "services/statistics/hub/statistics_controller.h"

namespace zavudu {

class ClickhouseStatisticsSender;
class StatisticsModel;

/// The collector's sink: turns each event whose row is flagged "clickhouse" into a short record and
/// queues it for the sender. Whatever context it serves, it shares the one model and sender of the
/// process, kept in the root context.
class ClickhouseManager final : public StatisticsSink {
 public:
  static constexpr char TIMESTAMP[] = "timestamp";
  static constexpr char WAITING_KEY[] = "clickhouse_waiting_events";
  static constexpr char SENDING_KEY[] = "clickhouse_sending_events";
  static constexpr ClickhouseEventSessionSaver WaitingEventSaver{WAITING_KEY};
  static constexpr ClickhouseEventSessionSaver SendingEventSaver{SENDING_KEY};

  /// A developer method.
  static void SwitchClickhouseLogs();

  /// Queues the event's record with this priority, then lets the sender try.
  void SendEvent(const StatisticEventArgs& args, int32_t priority);
  /// When the queue is full, the record replaces the last queued one of a lower priority, else the
  /// earliest of the same; with neither it is dropped. The waiting list is stored after a change.
  void TryAddToQueue(std::string text, int32_t priority, int32_t timestamp);

 protected:
  void Initialize() override;

 private:
  void HandleEventRequested(const std::string& name, const StatisticEventArgs& args,
                            const StatEventsEntry& row) override;
  /// The queue's slot for a record of `priority` once it is full; none when it is dropped.
  std::optional<size_t> ReplacedSlot(int32_t priority) const;

  static constexpr size_t storageLimit_ = 150;
  /// Set when a record was dropped.
  static inline bool storageOverflowHappened_ = false;

  Ref<StatisticsModel> Model;
  Ref<ClickhouseStatisticsSender> sender_;
};

}  // namespace zavudu

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zavudu {

/// The collector's records that it has not confirmed yet, kept in the preferences across runs. A
/// record is a JSON text without ";".
class ClickhouseQueue {
 public:
  static constexpr char WAITING_KEY[] = "clickhouse_waiting_events";
  static constexpr char SENDING_KEY[] = "clickhouse_sending_events";
  static constexpr size_t kStorageLimit = 150;
  static constexpr size_t kSendingLimit = 4 * kStorageLimit;

  /// Takes up what the last run left; its waiting records count as priority 1 and time 0.
  ClickhouseQueue();

  /// When full, replaces the last record of a lower priority, or else the oldest of the same;
  /// with neither, drops the new one.
  void TryAddToQueue(std::string record, int32_t priority, int32_t timestamp);
  bool IsEmpty() const { return waitingEvents_.empty() && sendingEvents_.empty(); }

  /// Moves the waiting records behind the unconfirmed ones, dropping the oldest beyond the limit,
  /// and answers them all as a JSON array.
  std::string FormBatch();
  void ConfirmBatch();

 private:
  struct StatisticEventData {
    int32_t Priority;
    int32_t Timestamp;
  };

  std::vector<std::string> waitingEvents_;
  /// Parallel to `waitingEvents_`.
  std::vector<StatisticEventData> eventsData_;
  std::vector<std::string> sendingEvents_;
};

}  // namespace zavudu

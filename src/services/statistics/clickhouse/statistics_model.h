#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/context/context_instance.h"

namespace zavudu {

/// What the queue knows of one waiting record.
struct StatisticEventData {
  /// The row's "clickhouse_priority".
  int32_t Priority = 0;
  /// The record's "t", Unix seconds.
  int32_t Timestamp = 0;
};

/// The collector's records, one set per process: it lives in the root context, so a rebuilt
/// "Permanent" keeps what is queued and what is being posted. Records are JSON texts without ";".
class StatisticsModel final : public SharedObject {
 public:
  /// Not posted yet: the queue.
  std::vector<std::string> waitingEvents;
  /// Parallel to `waitingEvents`.
  std::vector<StatisticEventData> eventsData;
  /// The batch being posted, or waiting to be posted again.
  std::vector<std::string> sendingEvents;
  /// The collector's address; nothing is posted while it is empty.
  std::string StatisticsUrl;
};

}  // namespace zavudu

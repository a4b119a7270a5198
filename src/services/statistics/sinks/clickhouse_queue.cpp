/*
 * Holds records in two lists, waiting and sending, and mirrors both in the preferences. A record
 * enters the waiting list, moves to the sending list when a batch is formed, and leaves on
 * confirmation.
 */
#include "services/statistics/sinks/clickhouse_queue.h"

#include <algorithm>

#include "engine/files/preferences.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

constexpr char kSplitKey[] = ";";

engine::Preferences& Preferences() { return engine::Get<engine::Preferences>(); }

/// The list stored under `key`; empty when the key is absent or blank.
std::vector<std::string> TryReadEvents(const char* key) {
  return SplitNonEmpty(Preferences().GetString(key), kSplitKey);
}

void SaveEvents(const char* key, const std::vector<std::string>& events) {
  Preferences().SetString(key, Join(events, kSplitKey));
  Preferences().Save();
}

void ClearEvents(const char* key) { Preferences().DeleteKey(key); }

}  // namespace

// `eventsData_` takes its size from `waitingEvents_`, which must therefore stay declared before
// it.
ClickhouseQueue::ClickhouseQueue()
    : waitingEvents_(TryReadEvents(WAITING_KEY)),
      eventsData_(waitingEvents_.size(), {1, 0}),
      sendingEvents_(TryReadEvents(SENDING_KEY)) {}

void ClickhouseQueue::TryAddToQueue(std::string record, int32_t priority, int32_t timestamp) {
  size_t slot = waitingEvents_.size();
  if (slot < kStorageLimit) {
    waitingEvents_.emplace_back();
    eventsData_.emplace_back();
  } else {
    // Searching backwards finds the last of several equally low priorities. With priorities 2, 1,
    // 1 and times 60, 40, 50, a new record of priority 2 takes the third slot, one of priority 1
    // takes the second, being the oldest, and one of priority 0 is dropped.
    const auto lowest = std::ranges::min_element(eventsData_.rbegin(), eventsData_.rend(), {},
                                                 &StatisticEventData::Priority);
    if (lowest->Priority > priority) return;
    const auto oldest = std::ranges::min_element(
        eventsData_, {}, [](const auto& data) { return std::pair(data.Priority, data.Timestamp); });
    slot = (lowest->Priority < priority ? &*lowest : &*oldest) - eventsData_.data();
  }
  waitingEvents_[slot] = std::move(record);
  eventsData_[slot] = {priority, timestamp};
  SaveEvents(WAITING_KEY, waitingEvents_);
}

std::string ClickhouseQueue::FormBatch() {
  std::ranges::move(std::exchange(waitingEvents_, {}), std::back_inserter(sendingEvents_));
  eventsData_.clear();
  // With 550 unconfirmed and 150 waiting records, the first 100 of the 700 go.
  if (sendingEvents_.size() > kSendingLimit) {
    sendingEvents_.erase(sendingEvents_.begin(), sendingEvents_.end() - kSendingLimit);
  }
  ClearEvents(WAITING_KEY);
  SaveEvents(SENDING_KEY, sendingEvents_);
  return '[' + Join(sendingEvents_, ",") + ']';
}

// Clears the whole sending list, so no batch may be formed between a post and its confirmation;
// `ClickhouseManager` ensures this by having one post in flight.
void ClickhouseQueue::ConfirmBatch() {
  sendingEvents_.clear();
  ClearEvents(SENDING_KEY);
}

}  // namespace zavudu

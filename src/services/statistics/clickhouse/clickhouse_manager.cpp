/*
 * Takes events from the statistics hub, builds a text record for those whose row is flagged, puts
 * it in the shared model's waiting queue and then prompts the sender. The sender empties that
 * queue whenever it forms a batch, so the limit matters while a post, the pause or a missing
 * address holds it back. Texts and their priority data sit in two parallel lists that must change
 * together.
 */
#include "services/statistics/clickhouse/clickhouse_manager.h"

#include <algorithm>

#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/log/log.h"
#include "core/time/time_manager.h"
#include "services/statistics/clickhouse/clickhouse_developer_settings.h"
#include "services/statistics/clickhouse/clickhouse_record.h"
#include "services/statistics/clickhouse/clickhouse_statistics_sender.h"
#include "services/statistics/clickhouse/statistics_model.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu {
namespace {

std::string ConfiguredStatisticsUrl() {
  const auto config = ProjectConfigs::Get<ServerConfig>();
  // A missing config gives an empty address, which keeps the sender from posting while records
  // still queue up.
  const ServerConfigData* data = config ? config->GetData() : nullptr;
  return data ? data->statisticsURL : std::string();
}

Context& RootOf(Context& context) {
  Context* root = &context;
  while (root->Parent()) root = root->Parent();
  return *root;
}

}  // namespace

void ClickhouseManager::SwitchClickhouseLogs() { ClickhouseDeveloperSettings::log = true; }

void ClickhouseManager::Initialize() {
  Context& root = RootOf(*context);
  Model = root.GetSharedObject<StatisticsModel>();
  sender_ = root.GetSharedObject<ClickhouseStatisticsSender>();
  Model->StatisticsUrl = ConfiguredStatisticsUrl();
  if (ClickhouseDeveloperSettings::log) {
    Log::Info("[ClickHouse Logs] HandleVersionInfo {0}", Model->StatisticsUrl);
  }
}

void ClickhouseManager::HandleEventRequested(const std::string&, const StatisticEventArgs& args,
                                             const StatEventsEntry& row) {
  if (row.Clickhouse) SendEvent(args, row.ClickhousePriority);
}

void ClickhouseManager::SendEvent(const StatisticEventArgs& args, int32_t priority) {
  const auto time = TryGetSharedObject<ITimeManager>();
  // Without a time manager 0 is passed, which the record builder skips as no moment.
  ClickhouseRecord record = BuildClickhouseRecord(args, time ? time->TrueCurrentTimestamp() : 0);
  TryAddToQueue(std::move(record.text), priority, record.timestamp);
  sender_->TrySendNext();
}

void ClickhouseManager::TryAddToQueue(std::string text, int32_t priority, int32_t timestamp) {
  std::vector<std::string>& waiting = Model->waitingEvents;
  std::vector<StatisticEventData>& data = Model->eventsData;
  if (waiting.size() < storageLimit_) {
    waiting.push_back(std::move(text));
    data.push_back({priority, timestamp});
  } else if (const std::optional<size_t> slot = ReplacedSlot(priority)) {
    waiting[*slot] = std::move(text);
    data[*slot] = {priority, timestamp};
  } else {
    storageOverflowHappened_ = true;
    return;
  }
  WaitingEventSaver.SaveEvents(waiting);
}

// Expects a full, so non-empty, queue: `lowest` is read unchecked. With priorities {2, 1, 1}, a
// record of 2 gets slot 2 (3 - 0 - 1), one of 0 gets none, and one of 1 goes on to the search by
// time.
std::optional<size_t> ClickhouseManager::ReplacedSlot(int32_t priority) const {
  const std::vector<StatisticEventData>& data = Model->eventsData;
  // Scanned from the back, so that the last of the lowest priority is met first.
  const auto lowest =
      std::ranges::min_element(data.rbegin(), data.rend(), {}, &StatisticEventData::Priority);
  if (lowest->Priority > priority) return std::nullopt;
  if (lowest->Priority < priority) return static_cast<size_t>(data.rend() - lowest - 1);
  // Here the lowest priority equals the new one, so ordering by priority first confines the time
  // comparison to equals.
  const auto earliest = std::ranges::min_element(
      data, {}, [](const auto& each) { return std::pair(each.Priority, each.Timestamp); });
  return static_cast<size_t>(earliest - data.begin());
}

}  // namespace zavudu

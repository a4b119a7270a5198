/*
 * Queues events as short text records and posts them to the collector in batches. `TrySendNext` is
 * the one gate to the network; a new event, a confirmed batch and the end of the snooze each knock
 * on it. Records stay in the queue until the collector confirms them, so a failed post is repeated
 * with whatever has been added since.
 */
#include "services/statistics/sinks/clickhouse_manager.h"

#include "assets/files/http/http_command_task.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/log/log.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "core/time/time_manager.h"
#include "model/commands/shared_commands_manager.h"
#include "services/statistics/hub/statistics_commands.h"
#include "services/statistics/sinks/clickhouse_record.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu {
namespace {

constexpr float kSnoozeSeconds = 30;

// Empty when the configuration or its data is absent. Events are then still queued and stored, but
// `TrySendNext` sends none.
std::string StatisticsUrl() {
  const auto config = ProjectConfigs::Get<ServerConfig>();
  const ServerConfigData* data = config ? config->GetData() : nullptr;
  return data ? data->statisticsURL : std::string();
}

}  // namespace

ClickhouseManager::ClickhouseManager() = default;
ClickhouseManager::~ClickhouseManager() = default;

void ClickhouseManager::Initialize() {
  statisticsUrl_ = StatisticsUrl();
  if (ClickhouseDeveloperSettings::log) {
    Log::Info("[ClickHouse Logs] HandleVersionInfo {0}", statisticsUrl_);
  }
}

void ClickhouseManager::OnDispose() {
  // Only the post is given up here; the queue has its records in the preferences, where the next
  // run finds them.
  if (task_) Retire(std::move(task_));
  if (snoozeTimer_) snoozeTimer_->Stop();
  snoozeTimer_ = {};
}

void ClickhouseManager::HandleEventRequested(const std::string&, const StatisticEventArgs& args,
                                             const StatEventsEntry& row) {
  if (!row.Clickhouse) return;
  const auto time = TryGetSharedObject<ITimeManager>();
  // The time falls back to 0 when there is no time manager.
  ClickhouseRecord record = BuildClickhouseRecord(args, time ? time->TrueCurrentTimestamp() : 0);
  queue_.TryAddToQueue(std::move(record.text), row.ClickhousePriority, record.timestamp);
  TrySendNext();
}

void ClickhouseManager::TrySendNext() {
  // Both the task and the snooze must be over. If "ok" comes after 5 seconds, the next batch still
  // waits for the other 25; if the timer ends first, the pending reply blocks the post.
  if (statisticsUrl_.empty() || task_ || snoozeTimer_ || queue_.IsEmpty()) return;
  const std::string batch = queue_.FormBatch();
  if (!ClickhouseDeveloperSettings::block) Send(batch);
}

void ClickhouseManager::Send(const std::string& batch) {
  if (deviceId_.empty()) deviceId_ = StatisticsDeviceId(*GetSharedObject<ISharedModelManager>());
  task_ =
      std::make_unique<HttpCommandTask>(statisticsUrl_, "events=" + batch + "&did=" + deviceId_, 0);
  task_->postHeaders["content-type"] = "application/x-www-form-urlencoded";
  task_->silent = true;
  task_->noUnstableReporting = true;
  task_->maxConnectionDurationOverride = 10;
  task_->Completed.Subscribe(this, &ClickhouseManager::HandleCompleted);
  task_->Init(context);
  task_->Start();
  snoozeTimer_ = GetSharedObject<EngineTimerManager>()
                     ->SetTimer(kSnoozeSeconds)
                     ->SetTimeMode(TimeMode::UnscaledTime)
                     ->Subscribe(this, [this] {
                       // Cleared first, or the gate in `TrySendNext` would stay shut.
                       snoozeTimer_ = {};
                       TrySendNext();
                     });
}

void ClickhouseManager::HandleCompleted() {
  if (!task_) return;
  const std::string reply = task_->responseText;
  Retire(std::move(task_));
  // The batch stays unconfirmed, and the running snooze timer brings the next try.
  if (reply != "ok") return Log::Info("[ClickHouse Logs] Sending failed: {0}", reply);
  Log::Info("[ClickHouse Logs] Sending complete");
  // Confirmed before the next try, which would otherwise post the same records again. Events that
  // came in during the post are in the waiting list and aren't touched.
  queue_.ConfirmBatch();
  TrySendNext();
}

}  // namespace zavudu

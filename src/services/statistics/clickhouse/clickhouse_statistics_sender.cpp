/*
 * Moves records from the shared waiting queue into a stored batch and posts that batch as a form.
 * Start-up restores both stored lists; after that `TrySendNext` is the gate, called for a new
 * record, at the end of the pause and after a successful post. `task_` and `snoozeTimer_` double
 * as its state: while either is set, no batch is formed. A failed batch stays in `sendingEvents`
 * and goes out again with whatever has queued up since.
 */
#include "services/statistics/clickhouse/clickhouse_statistics_sender.h"

#include "assets/files/http/http_command_task.h"
#include "core/log/log.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "engine/platform/device.h"
#include "foundation/text/collection_text.h"
#include "foundation/text/strings.h"
#include "model/store/shared_model_manager.h"
#include "services/statistics/clickhouse/clickhouse_developer_settings.h"
#include "services/statistics/clickhouse/clickhouse_manager.h"
#include "services/statistics/clickhouse/statistics_model.h"

namespace zavudu {

ClickhouseStatisticsSender::ClickhouseStatisticsSender()
    : waitingEventSaver_(ClickhouseManager::WaitingEventSaver),
      sendingEventSaver_(ClickhouseManager::SendingEventSaver) {}

ClickhouseStatisticsSender::~ClickhouseStatisticsSender() = default;

void ClickhouseStatisticsSender::Initialize() {
  model_ = GetSharedObject<StatisticsModel>();
  timerManager_ = GetSharedObject<EngineTimerManager>();
  SaveEventsFromPreviousSession();
}

void ClickhouseStatisticsSender::DisposeIfInitialized() {
  if (task_) Retire(std::move(task_));
  if (snoozeTimer_) snoozeTimer_->Stop();
}

void ClickhouseStatisticsSender::SaveEventsFromPreviousSession() {
  if (auto sending = sendingEventSaver_.TryReadEvents())
    model_->sendingEvents = std::move(*sending);
  if (auto waiting = waitingEventSaver_.TryReadEvents()) {
    // Sized before the move empties `waiting`, to keep the lists parallel. Time 0 makes restored
    // records the earliest of priority 1, so they give way first among their equals.
    model_->eventsData.assign(waiting->size(), {.Priority = 1, .Timestamp = 0});
    model_->waitingEvents = std::move(*waiting);
  }
}

void ClickhouseStatisticsSender::TrySendNext() {
  if (model_->StatisticsUrl.empty() || task_ || snoozeTimer_) return;
  if (model_->waitingEvents.empty() && model_->sendingEvents.empty()) return;
  const std::string batch = FormBatch();
  if (!ClickhouseDeveloperSettings::block) Send(batch);
}

std::string ClickhouseStatisticsSender::FormBatch() {
  std::vector<std::string>& sending = model_->sendingEvents;
  std::ranges::move(std::exchange(model_->waitingEvents, {}), std::back_inserter(sending));
  model_->eventsData.clear();
  // With 580 records unsent and 50 waiting there are 630, so the first 30, the oldest, go.
  if (sending.size() > kSendingLimit) sending.erase(sending.begin(), sending.end() - kSendingLimit);
  // Cleared first because clearing doesn't save: the save inside `SaveEvents` then covers both
  // keys.
  waitingEventSaver_.ClearEvents();
  sendingEventSaver_.SaveEvents(sending);
  return '[' + Join(sending, ",") + ']';
}

void ClickhouseStatisticsSender::Send(const std::string& batch) {
  if (deviceId_.empty()) deviceId_ = DeviceId();
  const std::pair<std::string_view, std::string_view> form[] = {{"events", batch},
                                                                {"did", deviceId_}};
  task_ =
      std::make_unique<HttpCommandTask>(model_->StatisticsUrl, DictionaryToURLVariables(form), 0);
  // The form goes as it is, uncompressed, so it carries no content encoding.
  task_->postHeaders["content-type"] = "application/x-www-form-urlencoded";
  task_->silent = true;
  task_->noUnstableReporting = true;
  task_->maxConnectionDurationOverride = 10;
  // Subscribed before `Start`, so that no completion is missed.
  task_->Completed.Subscribe(this, &ClickhouseStatisticsSender::HandleCompleted);
  task_->Init(context);
  task_->Start();
  // The pause runs from the start of the post, whatever its outcome, and unscaled time keeps the
  // game's time scale from stretching it.
  snoozeTimer_ = timerManager_->SetTimer(snoozeTime_)
                     ->SetTimeMode(TimeMode::UnscaledTime)
                     ->Subscribe(this, &ClickhouseStatisticsSender::HandleSnoozeEnded);
}

// The player model lives in "Permanent", below this service's root.
std::string ClickhouseStatisticsSender::DeviceId() const {
  const Ref<Context> permanent = context->TryFindContext("Permanent");
  const auto model = permanent ? permanent->TryGetSharedObject<ISharedModelManager>() : nullptr;
  return model ? StatisticsDeviceId(*model) : engine::Get<engine::Device>().UniqueId();
}

void ClickhouseStatisticsSender::HandleSnoozeEnded() {
  // Dropped first, since `TrySendNext` returns while the handle is set.
  snoozeTimer_ = {};
  TrySendNext();
}

void ClickhouseStatisticsSender::HandleCompleted() {
  if (!task_) return;
  // Copied before the task is given away.
  const std::string reply = task_->responseText;
  Retire(std::move(task_));
  if (reply != "ok") return Log::Info("[ClickHouse Logs] Sending failed: {0}", reply);
  Log::Info("[ClickHouse Logs] Sending complete");
  model_->sendingEvents.clear();
  sendingEventSaver_.ClearEvents();
  // Has an effect only if the pause ended during the post; otherwise the timer's end makes the
  // next try.
  TrySendNext();
}

}  // namespace zavudu

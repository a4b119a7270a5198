/*
 * Collects requests to send the log from input triggers and from the static `Report`, and runs at
 * most one upload at a time. Both routes only set flags; `Update` acts on them once a frame, and
 * also polls the running task.
 */
#include "services/errors/log_reporter_controller.h"

#include "core/time/engine_events.h"
#include "services/errors/triggers/debug_keyboard_input.h"
#include "services/errors/triggers/debug_multitouch_input.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {

LogReporterController::LogReporterController() = default;
LogReporterController::~LogReporterController() = default;

void LogReporterController::Report() {
  if (instance_) instance_->sendReport = true;
}

void LogReporterController::Initialize() {
  instance_ = this;
  inputSources_ = {std::make_unique<DebugMultitouchInput>(DebugInputType::LogReport),
                   std::make_unique<DebugKeyboardInput>(DebugInputType::LogReport)};
  for (const auto& source : inputSources_) {
    AddDisposable(source->InputDetected.Subscribe(this, [this] { sendReportPending_ = true; }));
  }
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &LogReporterController::Update));
}

void LogReporterController::OnDispose() {
  // A newer controller may have taken over the pointer, which must then stay.
  if (instance_ == this) instance_ = nullptr;
}

void LogReporterController::Update() {
  for (const auto& source : inputSources_) source->Update();
  // The order sets the delay: a gesture seen by the sources above is sent in this same frame,
  // while `sendReport` becomes pending only after this check and is sent in the next one.
  if (sendReportPending_) TrySendReport();
  if (sendReport) {
    sendReport = false;
    sendReportPending_ = true;
  }
  // Tested here again because `Start` may have completed the task already and emptied the pointer.
  if (sendTask_) sendTask_->Update();
}

void LogReporterController::TrySendReport() {
  sendReportPending_ = false;
  // The flag is already cleared, so a request made during an upload is dropped, not queued.
  if (sendTask_) return;
  sendTask_ = std::make_unique<LogReportSendTask>();
  sendTask_->Completed.Subscribe(this, &LogReporterController::HandleSendTaskCompleted);
  sendTask_->Init(context);
  // Before the start, which may already complete the task and announce its failure.
  MessageBroadcaster::ReportInfo("Sending log to server...");
  sendTask_->Start();
}

void LogReporterController::HandleSendTaskCompleted() {
  if (sendTask_->success)
    MessageBroadcaster::ReportInfo("Log sent successfully!");
  else
    MessageBroadcaster::ReportInfo("Unable to send log!\n" + sendTask_->error);
  // This runs inside the task's own `Complete`, so the task is handed over instead of being
  // deleted here. With the pointer empty, the next request can start.
  Retire(std::move(sendTask_));
}

}  // namespace zavudu

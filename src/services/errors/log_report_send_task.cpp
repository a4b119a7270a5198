/*
 * Uploads the running log on request, without an exception behind it. `Start` builds the form and
 * sends it, and `Update` watches the request and completes the task with `success` and `error`
 * filled in.
 */
#include "services/errors/log_report_send_task.h"

#include <filesystem>

#include "core/log/log_setup.h"
#include "core/log/log_target_file.h"
#include "engine/files/archive/gzip.h"
#include "engine/loop/engine.h"
#include "engine/net/web_client.h"
#include "engine/platform/device.h"
#include "services/errors/reporter_utils.h"

namespace zavudu {
namespace {

void AttachWholeLog(engine::WebForm& form, const std::string& path, const std::string& bytes) {
  const std::string name = std::filesystem::path(path).filename().string();
  std::string packedName = name;
  // Replaces the last ".txt" only: "log.txt" is packed as "log.gz". A name without it is kept as
  // it is.
  if (const size_t at = packedName.rfind(".txt"); at != std::string::npos) {
    packedName.replace(at, 4, ".gz");
  }
  form.AddField("log_file", name);
  form.AddBinaryData("log_file", engine::Gzip(bytes), packedName);
}

}  // namespace

LogReportSendTask::LogReportSendTask() = default;
LogReportSendTask::~LogReportSendTask() = default;

void LogReportSendTask::Start() {
  engine::WebForm form = ReporterUtils::GetForm();
  form.AddField("error", "No exception");
  form.AddField("exception_id", "1");
  form.AddField("log", "See the log file");
  form.AddField("udid", engine::Get<engine::Device>().UniqueId());
  Log::Info("Sending logs to server...");
  // Without a log target or its bytes the form is still sent, just with no file.
  if (LogTargetFile* target = Log::FileTarget()) {
    if (const auto bytes = target->GetBytes()) AttachWholeLog(form, target->FilePath(), *bytes);
  }
  const std::string url = ReporterUtils::ReportUrl();
  if (url.empty()) {
    error = "No content server";
    // Completes inside `Start` with `success` still false, so subscribers to `Completed` must be
    // in place before the call.
    return Complete();
  }
  www_ = engine::Get<engine::WebClient>().Send({.url = url, .body = std::move(form)});
}

void LogReportSendTask::Update() {
  if (!www_ || !www_->IsDone()) return;
  error = www_->Error();
  success = error.empty();
  // Dropping the request first makes later calls of `Update` return at once. `Complete` comes last
  // because a subscriber may give the task away.
  www_.reset();
  Complete();
}

}  // namespace zavudu

/*
 * Turns one exception record into a web form and posts it, with a log file when the record asks
 * for one. `Report` keeps the callback in a member so that it can be called later than `Process`
 * returns.
 */
#include "services/errors/exceptions_reporter.h"

#include "core/errors/exc_map.h"
#include "core/events/safe_invoke.h"
#include "core/log/log_setup.h"
#include "core/log/log_target_file.h"
#include "engine/files/files.h"
#include "engine/loop/engine.h"
#include "engine/platform/device.h"
#include "services/errors/reporter_utils.h"
#include "tables/exceptions_entry.h"

namespace zavudu {

void ExceptionsReporter::Report(const ExceptionArgs& args, Action completed) {
  if (!args.validForStatistics) return SafeInvoke(completed);
  // Stored before `Process`, which calls it at once when no server address is configured.
  completeCallback_ = std::move(completed);
  Process(args);
}

void ExceptionsReporter::Process(const ExceptionArgs& args) {
  // Only a record with a row can be held back here; a processed one without a row is still sent.
  if (args.processed && args.exceptionEntry && args.exceptionEntry->ShowHandled == 0) return;
  engine::WebForm form = ReporterUtils::GetForm();
  AddField(form, "udid", engine::Get<engine::Device>().UniqueId());
  AddField(form, "error", args.resultTitle);
  AddField(form, "error2", args.resultMessage);
  AddField(form, "exception_id", ToText(args.Id));
  Log::Info("Sending exception to server...");
  if (args.attachLog) TryAttachLog(form, args);
  const std::string url = ReporterUtils::ReportUrl();
  if (url.empty()) return SafeInvoke(completeCallback_);
  SendReport(url, std::move(form));
}

// Takes the running log from its target when `previousLog` is empty or names that same file,
// otherwise reads the older file from disk. A missing or unreadable older file is reported as a
// warning, and the form then goes out without a log.
void ExceptionsReporter::TryAttachLog(engine::WebForm& form, const ExceptionArgs& args) const {
  LogTargetFile* target = Log::FileTarget();
  if (!target) return;
  const std::string current = target->FilePath();
  if (args.previousLog.empty() || args.previousLog == current) {
    return AttachLog(form, current, target->GetBytes());
  }
  if (!engine::FileExists(args.previousLog)) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "Previous log doesn't exist", args.previousLog);
    return;
  }
  try {
    AttachLog(form, args.previousLog, engine::ReadFile(args.previousLog));
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "Unable to send previous log", args.previousLog, {},
                error);
  }
}

}  // namespace zavudu

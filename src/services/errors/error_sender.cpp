/*
 * Limits how often error reports reach the reporter and keeps a record of their progress in the
 * preference store. `TryReport` decides under `mutex_`, then sends from the main thread or queues
 * for `SendPending`, which runs on each engine update. `Send` marks a report as outstanding, and
 * `OnReportCompleted` clears the mark and stores the log path, so a session that ends in between
 * leaves the mark set.
 */
#include "services/errors/error_sender.h"

#include "core/errors/exc_map.h"
#include "core/log/log_setup.h"
#include "core/log/log_target_file.h"
#include "core/time/engine_events.h"
#include "engine/files/preferences.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "services/errors/exceptions_reporter.h"
#include "tables/exceptions_entry.h"

namespace zavudu {
namespace LastSessionReporterSettings {
namespace {

constexpr char REQUIRED_KEY[] = "IsErrorReportRequiredKey";
constexpr char USER_KEY[] = "LastUserIdKey";
constexpr char LOG_KEY[] = "LastLogsFilenameKey";

engine::Preferences& Store() { return engine::Get<engine::Preferences>(); }

}  // namespace

bool IsErrorReportRequired() { return Store().GetInt(REQUIRED_KEY) == 1; }
// This and the other setters save at once, so the value does not depend on a later save.
void SetIsErrorReportRequired(bool required) {
  Store().SetInt(REQUIRED_KEY, required ? 1 : 0);
  Store().Save();
}
int LastUserId() { return Store().GetInt(USER_KEY); }
void SetLastUserId(int id) {
  Store().SetInt(USER_KEY, id);
  Store().Save();
}
std::string LastLogsFilename() { return Store().GetString(LOG_KEY); }
void SetLastLogsFilename(const std::string& path) {
  Store().SetString(LOG_KEY, path);
  Store().Save();
}

}  // namespace LastSessionReporterSettings

namespace {

// A report without a row counts as an error, and a critical row does so whatever its type.
bool IsError(const ExceptionArgs& args) {
  const auto& entry = args.exceptionEntry;
  return !entry || entry->Type == 0 || entry->Type == 1 || entry->CheckIsCritical();
}

}  // namespace

void ErrorSender::Initialize() {
  mainThread_ = std::this_thread::get_id();
  reporter_ = GetSharedObject<IExceptionsReporter>();
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &ErrorSender::SendPending));
}

void ErrorSender::TryReport(const ExceptionArgs& args) {
  const bool isError = IsError(args);
  {
    const std::lock_guard lock(mutex_);
    const double now = engine::time::RealSinceStart();
    // Say a warning is sent at 100 s. An error at 103 passes, as the first after a non-error;
    // another at 105 is dropped, and so is one at 118, since 15 is not more than `TIMEOUT`. One at
    // 118.5 passes.
    const bool send = args.key == ExcMap::USER_REPORT_ISSUE || (isError && !lastTimeWasError_) ||
                      lastTimeSent_ <= 0 || now - lastTimeSent_ > TIMEOUT;
    // A dropped report leaves the state alone: a warning dropped between two errors does not make
    // the second one a first error again.
    if (!send) return;
    // The turn is taken under the lock before anything is sent, so two threads reporting together
    // cannot both pass on the same old time.
    lastTimeWasError_ = isError;
    lastTimeSent_ = now;
    if (std::this_thread::get_id() != mainThread_) return pending_.push_back(args);
  }
  // Sent after the lock is released, so the reporter's work does not hold up other threads.
  Send(args);
}

void ErrorSender::Send(const ExceptionArgs& args) {
  // The mark goes in before the reporter is called; the other way round, a report that completed
  // at once would have its cleared mark set again.
  LastSessionReporterSettings::SetIsErrorReportRequired(true);
  if (reporter_) reporter_->Report(args, {this, &ErrorSender::OnReportCompleted});
}

void ErrorSender::SendPending() {
  std::vector<ExceptionArgs> pending;
  {
    const std::lock_guard lock(mutex_);
    pending.swap(pending_);
  }
  for (const ExceptionArgs& args : pending) Send(args);
}

void ErrorSender::OnReportCompleted() {
  LastSessionReporterSettings::SetIsErrorReportRequired(false);
  // Without a file log the path stored earlier stays as it is.
  if (LogTargetFile* target = Log::FileTarget()) {
    LastSessionReporterSettings::SetLastLogsFilename(target->FilePath());
  }
}

}  // namespace zavudu

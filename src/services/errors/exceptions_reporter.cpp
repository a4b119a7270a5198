#include "services/errors/exceptions_reporter.h"

#include "core/errors/exc_map.h"
#include "core/events/safe_invoke.h"
#include "core/log/log_cutter.h"
#include "core/log/log_setup.h"
#include "core/log/log_target_file.h"
#include "core/time/engine_events.h"
#include "engine/files/files.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/net/web_client.h"
#include "engine/platform/device.h"
#include "services/errors/reporter_utils.h"
#include "tables/exceptions_entry.h"

namespace zavudu {

/// The attempts at one report.
struct ExceptionsReporter::Post {
  engine::WebQuery query;
  std::unique_ptr<engine::WebRequest> request;
  int retriesLeft = RETRY_COUNT;
  /// When the running attempt is cut, or when the next one starts.
  double deadline = 0;
};

ExceptionsReporter::ExceptionsReporter() = default;
ExceptionsReporter::~ExceptionsReporter() = default;

void ExceptionsReporter::Initialize() {
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &ExceptionsReporter::Poll));
}

void ExceptionsReporter::Report(const ExceptionArgs& args, Delegate<void()> completed) {
  if (!args.validForStatistics) return SafeInvoke(completed);
  completeCallback_ = std::move(completed);
  Process(args);
}

void ExceptionsReporter::Process(const ExceptionArgs& args) {
  if (args.processed && args.exceptionEntry && args.exceptionEntry->ShowHandled == 0) return;
  engine::WebForm form = ReporterUtils::GetForm();
  ReporterUtils::AddField(form, "udid", engine::Get<engine::Device>().UniqueId());
  ReporterUtils::AddField(form, "error", args.resultTitle);
  ReporterUtils::AddField(form, "error2", args.resultMessage);
  ReporterUtils::AddField(form, "exception_id", ToText(args.Id));
  Log::Info("Sending exception to server...");
  if (args.attachLog) TryAttachLog(form, args);
  const std::string url = ReporterUtils::ReportUrl();
  if (url.empty()) return Complete();
  post_ = std::make_unique<Post>(Post{.query = {.url = url, .body = std::move(form)}});
  post_->request = engine::Get<engine::WebClient>().Send(post_->query);
  post_->deadline = engine::time::RealSinceStart() + MAX_CONNECTION_DURATION;
}

void ExceptionsReporter::TryAttachLog(engine::WebForm& form, const ExceptionArgs& args) const {
  LogTargetFile* target = Log::FileTarget();
  if (!target) return;
  const std::string current = target->FilePath();
  if (!args.previousLog.empty() && args.previousLog != current) {
    if (!engine::FileExists(args.previousLog)) {
      Exc::Report(ExcMap::RUNTIME_WARNING, "Previous log doesn't exist", args.previousLog);
      return;
    }
    try {
      ReporterUtils::AttachLog(form, args.previousLog,
                               LogCutter::Cut(engine::ReadFile(args.previousLog)));
    } catch (const std::exception& error) {
      Exc::Report(ExcMap::RUNTIME_WARNING, "Unable to send previous log", args.previousLog, {},
                  error);
    }
    return;
  }
  auto bytes = target->GetBytes();
  if (bytes) bytes = LogCutter::Cut(std::move(*bytes));
  ReporterUtils::AttachLog(form, current, bytes);
}

// One attempt at a time; a failure waits out the delay and tries again while retries are left.
void ExceptionsReporter::Poll() {
  if (!post_) return;
  const double now = engine::time::RealSinceStart();
  if (!post_->request) {
    if (now < post_->deadline) return;
    post_->request = engine::Get<engine::WebClient>().Send(post_->query);
    post_->deadline = now + MAX_CONNECTION_DURATION;
    return;
  }
  if (!post_->request->IsDone() && now >= post_->deadline) post_->request->Abort();
  if (!post_->request->IsDone()) return;
  const bool failed = !post_->request->Error().empty();
  post_->request.reset();
  if (failed && post_->retriesLeft-- > 0) {
    post_->deadline = now + RETRY_DELAY;
    return;
  }
  post_.reset();
  Complete();
}

void ExceptionsReporter::Complete() { SafeInvoke(completeCallback_); }

}  // namespace zavudu

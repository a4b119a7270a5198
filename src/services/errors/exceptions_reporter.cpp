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
  auto& post = posts_.emplace_back(
      std::make_unique<Post>(Post{.query = {.url = url, .body = std::move(form)}}));
  post->request = engine::Get<engine::WebClient>().Send(post->query);
  post->deadline = engine::time::RealSinceStart() + MAX_CONNECTION_DURATION;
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

void ExceptionsReporter::Poll() {
  const double now = engine::time::RealSinceStart();
  size_t finished = 0;
  for (auto& post : posts_) {
    if (!Advance(*post, now)) continue;
    post.reset();
    ++finished;
  }
  std::erase(posts_, nullptr);
  for (; finished > 0; --finished) Complete();
}

// One attempt at a time; a failure waits out the delay and tries again while retries are left.
bool ExceptionsReporter::Advance(Post& post, double now) const {
  if (!post.request) {
    if (now < post.deadline) return false;
    post.request = engine::Get<engine::WebClient>().Send(post.query);
    post.deadline = now + MAX_CONNECTION_DURATION;
    return false;
  }
  if (!post.request->IsDone() && now >= post.deadline) post.request->Abort();
  if (!post.request->IsDone()) return false;
  const bool failed = !post.request->Error().empty();
  post.request.reset();
  if (!failed || post.retriesLeft-- <= 0) return true;
  post.deadline = now + RETRY_DELAY;
  return false;
}

void ExceptionsReporter::Complete() { SafeInvoke(completeCallback_); }

}  // namespace zavudu

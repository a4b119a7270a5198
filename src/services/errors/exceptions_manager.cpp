/*
 * Runs each record raised through `Exc` along one path: find its table row, filter it, run
 * handlers, log a line, publish. `lock_` is held for that whole path and also guards the handler
 * lists and the row cache, so reports from several threads queue up behind each other. A record
 * reported on the main thread is published straight away; one from another thread waits in
 * `pending_` until the next `EngineUpdateEvent`. `Initialize` therefore has to run on the main
 * thread, because it stores the thread id that decides between the two.
 */
#include "services/errors/exceptions_manager.h"

#include <ranges>

#include "content/store/content.h"
#include "core/errors/exc.h"
#include "core/events/safe_invoke.h"
#include "core/time/engine_events.h"
#include "services/errors/exception_global_event.h"
#include "services/errors/exception_log_line.h"
#include "tables/exceptions_entry.h"

namespace zavudu {
namespace {

void LogHandlerFailure(const std::exception& error) { Log::Exception(error); }

}  // namespace

ExceptionsManager::ExceptionsManager() = default;
ExceptionsManager::~ExceptionsManager() = default;

void ExceptionsManager::Initialize() {
  mainThread_ = std::this_thread::get_id();
  Exc::ExceptionReceived::Subscribe({this, &ExceptionsManager::ProcessException});
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &ExceptionsManager::PublishPending));
}

void ExceptionsManager::DisposeIfInitialized() {
  Exc::ExceptionReceived::Unsubscribe({this, &ExceptionsManager::ProcessException});
  const std::lock_guard lock(lock_);
  defaultHandlers_.clear();
}

void ExceptionsManager::AddDefaultHandler(ExceptionHandler handler) {
  const std::lock_guard lock(lock_);
  defaultHandlers_.push_back(std::move(handler));
}

// Each key gets its own copy of the handler. Adding the same handler twice under one key makes it
// run twice, and `RemoveHandler` erases both copies.
void ExceptionsManager::AddHandler(ExceptionHandler handler, const std::vector<std::string>& keys) {
  const std::lock_guard lock(lock_);
  for (const auto& key : keys) customHandlers_[key].push_back(handler);
}

void ExceptionsManager::RemoveHandler(const ExceptionHandler& handler) {
  const std::lock_guard lock(lock_);
  for (auto& [key, handlers] : customHandlers_) std::erase(handlers, handler);
}

void ExceptionsManager::ProcessException(ExceptionArgs args) {
  // The mutex is recursive, so a handler may add or remove handlers on this thread without
  // deadlock. Main-thread publication also happens under this lock, while queued records are
  // published without it.
  const std::lock_guard lock(lock_);
  if (context && context->content) TryFindEntry(args);
  // A record without a row skips the filter and the handlers, but is still logged and published
  // below.
  if (!args.exceptionEntry) {
    Log::Error("Missing entry for exception {0}", args.key.empty() ? ToText(args.Id) : args.key);
    if (args.exc) Log::Error("{0}", args.exc);
  } else if (filter_.TryIgnore(args)) {
    // A filtered record counts as processed although no handler saw it.
    args.processed = true;
  } else {
    Handle(args);
  }
  LogException(std::move(args));
}

void ExceptionsManager::Handle(ExceptionArgs& args) {
  if (args.key.empty())
    Log::Error("Unable to handle exception {0}", args.ToString());
  else
    RunCustomHandlers(args);
  const ExceptionsEntry& entry = *args.exceptionEntry;
  // Custom handlers have run by now, so one that returned true keeps the critical event from being
  // raised.
  if (entry.CheckIsCritical() && !args.processed) CriticalExceptionReceived.SafeInvoke();
  // A processed record still reaches the default handlers when its row has `ShowHandled` of 1 or
  // more.
  if (!args.processed || entry.ShowHandled >= 1) RunDefaultHandlers(args);
}

void ExceptionsManager::RunCustomHandlers(ExceptionArgs& args) {
  const auto place = customHandlers_.find(args.key);
  if (place == customHandlers_.end()) return;
  // Iterates over a copy, since a handler may change the list of this very key while it runs.
  const std::vector<ExceptionHandler> handlers = place->second;
  for (const auto& handler : std::views::reverse(handlers)) {
    try {
      // A true result does not end the loop: the older handlers still run, and a throwing one is
      // logged and passed over.
      if (handler && handler(args)) args.processed = true;
    } catch (const std::exception& error) {
      LogHandlerFailure(error);
    }
  }
}

void ExceptionsManager::RunDefaultHandlers(ExceptionArgs& args) {
  const std::vector<ExceptionHandler> handlers = defaultHandlers_;
  for (const auto& handler : handlers) {
    try {
      // Default handlers set `displayed`, not `processed`.
      if (handler && handler(args)) args.displayed = true;
    } catch (const std::exception& error) {
      LogHandlerFailure(error);
    }
  }
}

// Looks up by id first, then by title. With an id that has a row, the row's title replaces the
// key; with id 0 and a known key, the row's id is filled in. If neither matches, `exceptionEntry`
// is left as it came.
void ExceptionsManager::TryFindEntry(ExceptionArgs& args) {
  const Content& content = *context->content;
  if (args.Id > 0) {
    if (const auto row = content.TryGet<ExceptionsEntry>(args.Id)) {
      args.exceptionEntry =
          std::static_pointer_cast<const ExceptionsEntry>(row->shared_from_this());
      args.key = row->Title;
      return;
    }
  }
  if (args.key.empty()) return;
  auto cached = cache_.find(args.key);
  // The table is scanned only until a title has been found once. Misses are not cached, so an
  // unknown key scans it again on each report.
  if (cached == cache_.end()) {
    for (const auto row : content.GetMap<ExceptionsEntry>()) {
      if (row->Title != args.key) continue;
      auto shared = std::static_pointer_cast<const ExceptionsEntry>(row->shared_from_this());
      cached = cache_.emplace(args.key, std::move(shared)).first;
      break;
    }
  }
  if (cached == cache_.end()) {
    Log::Error("Unable to find exception entry for {0}", args.key);
    return;
  }
  args.exceptionEntry = cached->second;
  args.Id = cached->second->Id;
}

void ExceptionsManager::LogException(ExceptionArgs args) {
  BuildMessage(args);
  // The line is an argument, not the format: a message may hold braces of its own.
  const std::string line = args.resultTitle + " ; " + args.resultMessage;
  switch (LogLevelOf(args)) {
    case ExceptionLogLevel::Info: Log::Info("{0}", line); break;
    case ExceptionLogLevel::Warning: Log::Warning("{0}", line); break;
    case ExceptionLogLevel::Error: Log::Error("{0}", line); break;
  }
  if (std::this_thread::get_id() == mainThread_) return Publish(std::move(args));
  const std::lock_guard lock(pendingMutex_);
  pending_.push_back(std::move(args));
}

void ExceptionsManager::Publish(ExceptionArgs args) {
  ExceptionReceived.SafeInvoke(args);
  // Checked after the subscribers have run, as one of them may have disposed this manager.
  if (!context || Disposed()) return;
  // The record travels in a static field, so it must be set before the event is invoked.
  ExceptionGlobalEvent::args = std::move(args);
  context->InvokeEventInParents<ExceptionGlobalEvent>();
}

void ExceptionsManager::PublishPending() {
  std::vector<ExceptionArgs> pending;
  {
    // Swapping under a short lock lets other threads keep queuing while subscribers run; what they
    // add meanwhile waits for the next update.
    const std::lock_guard lock(pendingMutex_);
    pending.swap(pending_);
  }
  for (auto& args : pending) Publish(std::move(args));
}

}  // namespace zavudu

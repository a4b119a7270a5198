#include "assets/files/http/http_url_checker.h"

#include "assets/files/http/http_command_task.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "core/log/log.h"

namespace zavudu {

HttpUrlChecker::HttpUrlChecker(Ref<Context> context, bool silent)
    : silent_(silent), context_(std::move(context)) {}

HttpUrlChecker::~HttpUrlChecker() { DisposePings(); }

void HttpUrlChecker::CheckUrls(const std::vector<std::string>& urls) {
  missedChecksCounter_ = 0;
  checksCounter_ = 0;
  for (const std::string& url : urls) {
    if (url.empty()) continue;
    ++checksCounter_;
    SendPing(url);
  }
}

void HttpUrlChecker::SendPing(const std::string& url) {
  Log::Info("HttpUrlChecker Ping url:{0}", url);
  auto task = std::make_unique<HttpCommandTask>(url, std::nullopt, 0);
  task->silent = true;
  task->noUnstableReporting = true;
  task->ignoreResponceErrors = true;
  if (context_) task->Init(context_);
  HttpCommandTask& ping = *task;
  ping.Completed.Subscribe(this, [this, &ping](ITask&) { HandlePingCompleted(ping); });
  tasks_.push_back(std::move(task));
  ping.Start();
}

void HttpUrlChecker::HandlePingCompleted(HttpCommandTask& task) {
  if (task.response && !task.response->empty()) {
    const std::string url = task.Url;
    DisposePings();
    UrlReceived.Invoke(url);
    return;
  }
  Log::Info("HttpUrlChecker no responce for url:{0}", task.Url);
  if (++missedChecksCounter_ < checksCounter_) return;
  if (silent_) {
    Log::Info("HttpUrlChecker: No url reached");
  } else {
    Exc::Report(ExcMap::HTTP_UNABLE_TO_CONNECT, "HttpUrlChecker: No url reached");
  }
  DisposePings();
  CheckFailed.Invoke();
}

void HttpUrlChecker::DisposePings() {
  for (auto& task : tasks_) {
    task->Dispose();
    Retire(std::move(task));
  }
  tasks_.clear();
}

void HttpUrlChecker::OnDispose() { DisposePings(); }

}  // namespace zavudu

/*
 * Sends one form to the admin address through an HTTP task and turns its end into `success`,
 * `error` and a reply text for the derived class. A missing address takes the same way out through
 * `HandleDone`, only without an HTTP task.
 */
#include "devtools/starting/web_request_task.h"

#include "assets/files/http/http_command_task.h"
#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "core/net/signed_form.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

// 204 with a response counts as success, 304 does not.
bool Succeeded(const HttpWWWFormTask& www) {
  return www.response && www.responseCode >= 200 && www.responseCode < 300;
}

}  // namespace

WebRequestTask::WebRequestTask(std::string url, std::string command)
    : url(std::move(url)), command(std::move(command)) {}

WebRequestTask::~WebRequestTask() = default;

void WebRequestTask::Start() {
  if (CompileConstants::RETAIL) {
    Exc::Report(ExcMap::RUNTIME_ERROR, "Trying to execute debug command in retail");
    return;
  }
  if (url.empty()) {
    error = "The server names no admin address";
    // Completes inside `Start`, so callers must have subscribed before it.
    return HandleDone();
  }
  engine::WebForm form = HttpUtils::GetForm(command);
  FillForm(form);
  www_ = std::make_unique<HttpWWWFormTask>(url, std::move(form), 0);
  www_->commandName = command;
  www_->retryCount = 0;
  www_->silent = true;
  www_->Completed.Subscribe(this, &WebRequestTask::HandleDone);
  www_->Start();
}

void WebRequestTask::HandleDone() {
  success = www_ && Succeeded(*www_);
  if (!success) {
    if (www_)
      error =
          www_->responseText.empty() ? "status " + ToText(www_->responseCode) : www_->responseText;
    if (!silent) {
      Exc::Report(ExcMap::RUNTIME_ERROR, Format("{0} web task error: {1}", ToString(), error));
    }
  }
  // Must come before the HTTP task is retired, as the reply is read from it.
  OnComplete(success ? *www_->response : std::string());
  if (www_) {
    www_->Dispose();
    Retire(std::move(www_));
  }
  // Last, because a subscriber may retire this task from within the call.
  Complete();
}

void WebRequestTask::Dispose() {
  if (!www_) return;
  www_->Dispose();
  Retire(std::move(www_));
}

}  // namespace zavudu

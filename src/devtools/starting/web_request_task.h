#pragma once

#include <memory>
#include <string>

#include "core/tasks/task.h"

namespace engine {
class WebForm;
}

namespace zavudu {

class HttpWWWFormTask;

/// One signed form post of the admin service, its command in "cmd". It always completes; a
/// failure sets `success` false and `error`, and is reported unless `silent`. In retail builds it
/// sends nothing, reports, and never completes.
class WebRequestTask : public AsynchronousTask {
 public:
  WebRequestTask(std::string url, std::string command);
  ~WebRequestTask() override;

  void Start() override;
  void Dispose() override;

  std::string url;
  std::string command;
  bool silent = false;
  bool success = false;
  std::string error;

 protected:
  virtual void FillForm(engine::WebForm&) {}
  /// The reply's text; empty after a failure.
  virtual void OnComplete(const std::string&) {}

 private:
  void HandleDone();

  std::unique_ptr<HttpWWWFormTask> www_;
};

}  // namespace zavudu

#pragma once

#include <memory>
#include <string>

#include "core/tasks/task.h"

namespace engine {
class WebRequest;
}

namespace zavudu {

/// Posts the current log, whole and gzipped, with the report facts to the content server's
/// "crash_report.php". Once, with no retries and no time limit. Its owner polls `Update` each
/// frame. Main thread.
class LogReportSendTask final : public AsynchronousTask {
 public:
  LogReportSendTask();
  ~LogReportSendTask() override;

  void Start() override;
  void Update();

  bool success = false;
  /// The request's error text when it failed.
  std::string error;

 private:
  std::unique_ptr<engine::WebRequest> www_;
};

}  // namespace zavudu

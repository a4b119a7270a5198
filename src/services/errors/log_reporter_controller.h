#pragma once

#include <array>
#include <memory>

#include "core/context/context_instance.h"
#include "services/errors/log_report_send_task.h"
#include "services/errors/triggers/debug_input_source.h"

namespace zavudu {

/// Sends the log to the maker's server when a tester asks: three fingers on the top centre and the
/// two bottom corners, the keys S, I and R held together, or the developer method `Report`. Shows
/// the outcome as a broadcast line. One per process, in the root context; main thread.
class LogReporterController final : public SharedObjectWithDisposeFlagCheck {
 public:
  LogReporterController();
  ~LogReporterController() override;

  /// Starts an upload in the second frame from now; nothing without a controller.
  static void Report();

  /// A request from outside, turned into a pending send in the next frame.
  bool sendReport = false;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void Update();
  void TrySendReport();
  void HandleSendTaskCompleted();

  static inline LogReporterController* instance_ = nullptr;
  std::array<std::unique_ptr<IDebugInputSource>, 2> inputSources_;
  bool sendReportPending_ = false;
  std::unique_ptr<LogReportSendTask> sendTask_;
};

}  // namespace zavudu

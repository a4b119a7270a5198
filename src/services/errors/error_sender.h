#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "core/context/context_instance.h"
#include "core/errors/exception_args.h"

namespace zavudu {

class IExceptionsReporter;

/// What the last session left of its reports, in the engine's preference store.
namespace LastSessionReporterSettings {

/// 1 from the moment a report is handed to the reporter until a report completes.
bool IsErrorReportRequired();
void SetIsErrorReportRequired(bool required);
int LastUserId();
void SetLastUserId(int id);
/// The file log's path when the last report completed.
std::string LastLogsFilename();
void SetLastLogsFilename(const std::string& path);

}  // namespace LastSessionReporterSettings

/// Lets at most one report a quarter-minute through to the `IExceptionsReporter`: a user's own
/// report, the first error after anything else, and the first report of all always pass. Created
/// on demand in "Permanent". Safe on any thread: the decision is taken at once, and a report from
/// another thread is handed to the reporter on the main thread, in the next frame.
class ErrorSender final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr double TIMEOUT = 15;

  void TryReport(const ExceptionArgs& args);
  int GetTimeout() const { return static_cast<int>(TIMEOUT); }

 protected:
  void Initialize() override;

 private:
  void Send(const ExceptionArgs& args);
  void SendPending();
  void OnReportCompleted();

  Ref<IExceptionsReporter> reporter_;
  std::mutex mutex_;
  /// Real seconds since start; 0 until the first send.
  double lastTimeSent_ = 0;
  bool lastTimeWasError_ = false;
  std::thread::id mainThread_;
  std::vector<ExceptionArgs> pending_;
};

}  // namespace zavudu

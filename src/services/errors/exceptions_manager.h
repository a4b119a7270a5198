#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/context/context_instance.h"
#include "core/errors/exception_handlers.h"
#include "core/events/event.h"
#include "services/errors/exceptions_filter.h"

namespace zavudu {

/// Decides what happens to each report of `Exc`: finds its row of the table "exceptions",
/// throttles it, lets the handlers act, logs one line of the row's level and passes the record on
/// through `ExceptionReceived` and `ExceptionGlobalEvent`. A service of "Permanent".
///
/// Reports are processed on the reporting thread, one at a time. Those from other threads reach the
/// subscribers and the bus on the main thread, in a later frame.
class ExceptionsManager final : public SharedObjectWithDisposeFlagCheck, public IExceptionHandlers {
 public:
  ExceptionsManager();
  ~ExceptionsManager() override;

  /// Raised for a critical row that no handler took.
  Event<> CriticalExceptionReceived;
  /// Every processed record, with its log line in `resultTitle` and `resultMessage`.
  Event<ExceptionArgs> ExceptionReceived;

  void AddDefaultHandler(ExceptionHandler handler);
  /// Handlers of one key run from the last added to the first.
  void AddHandler(ExceptionHandler handler, const std::vector<std::string>& keys) override;
  /// From every key; default handlers stay.
  void RemoveHandler(const ExceptionHandler& handler) override;

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  void ProcessException(ExceptionArgs args);
  void Handle(ExceptionArgs& args);
  void RunCustomHandlers(ExceptionArgs& args);
  void RunDefaultHandlers(ExceptionArgs& args);
  void TryFindEntry(ExceptionArgs& args);
  void LogException(ExceptionArgs args);
  void Publish(ExceptionArgs args);
  void PublishPending();

  std::recursive_mutex lock_;
  std::thread::id mainThread_;
  std::map<std::string, std::vector<ExceptionHandler>, std::less<>> customHandlers_;
  std::vector<ExceptionHandler> defaultHandlers_;
  ExceptionsFilter filter_;
  std::map<std::string, std::shared_ptr<const ExceptionsEntry>, std::less<>> cache_;
  /// Records processed on other threads, for the main thread.
  std::mutex pendingMutex_;
  std::vector<ExceptionArgs> pending_;
};

}  // namespace zavudu

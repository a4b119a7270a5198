#include "services/statistics/sinks/firebase_crashlytics_controller.h"

#include "core/events/safe_invoke.h"
#include "core/log/log.h"
#include "services/errors/exception_global_event.h"
#include "services/statistics/sinks/firebase.h"
#include "tables/exceptions_entry.h"

namespace zavudu {

namespace {

/// Rows of the table "exceptions" from this type on are warnings and notes.
constexpr int32_t kFirstMinorType = 2;

}  // namespace

void FirebaseCrashlyticsController::Initialize() {
  const auto core = GetSharedObject<FirebaseCoreManager>(false);
  if (core->Initialized()) return Attach();
  Subscribe(core->Inited, &FirebaseCrashlyticsController::Attach);
}

void FirebaseCrashlyticsController::Attach() {
  AddDisposable(context->events.Subscribe<ExceptionGlobalEvent>(
      this, &FirebaseCrashlyticsController::HandleReport));
}

void FirebaseCrashlyticsController::HandleReport() {
  const auto core = TryGetSharedObject<FirebaseCoreManager>();
  if (!core || !core->Initialized()) {
    return Log::Info(
        "FirebaseCrashlytics: Cant send message because firebaseCore_ is null or not Initialized");
  }
  const ExceptionArgs report = ExceptionGlobalEvent::args;
  const bool isMinor = report.exceptionEntry && report.exceptionEntry->Type >= kFirstMinorType;
  // A send that fails is reported too, and that report must not be sent in turn.
  if (report.debug || report.ignore || isMinor || std::exchange(sending_, true)) return;

  const auto sdk = GetSharedObject<IFirebaseSdk>();
  const auto level = std::exchange(sdk->logLevel, IFirebaseSdk::LogLevel::Debug);
  SafeInvoke(Action(this, [&] {
    report.exc ? sdk->LogException(report.exc.ToString()) : sdk->LogMessage(report.resultMessage);
  }));
  sdk->logLevel = level;
  sending_ = false;
}

}  // namespace zavudu

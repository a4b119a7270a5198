/*
 * Listens to the records `ExceptionsManager` publishes and passes the relevant ones to
 * `ErrorSender`.
 */
#include "services/errors/framework_exception_reporter.h"

#include "core/config/compile_constants.h"
#include "core/errors/exc_map.h"
#include "services/errors/error_developer_settings.h"
#include "services/errors/error_sender.h"
#include "services/errors/exceptions_manager.h"
#include "tables/exceptions_entry.h"

namespace zavudu {

void FrameworkExceptionReporter::Initialize() {
  sender_ = GetSharedObject<ErrorSender>();
  exceptionsManager_ = GetSharedObject<ExceptionsManager>();
  AddDisposable(exceptionsManager_->ExceptionReceived.Subscribe(
      this, &FrameworkExceptionReporter::HandleExceptionReceived));
}

void FrameworkExceptionReporter::HandleExceptionReceived(ExceptionArgs args) {
  const auto& entry = args.exceptionEntry;
  // A row of type 3 is held back only while it is not critical. A record without a row never
  // counts as information, so it is sent.
  const bool information = entry && entry->Type == 3 && !entry->CheckIsCritical();
  // In the editor only a user's own issue report passes, unless the developer switch is on.
  if (CompileConstants::EDITOR && args.key != ExcMap::USER_REPORT_ISSUE &&
      !ErrorReporterDeveloperSettings::reportErrorsInEditor) {
    return;
  }
  if (information || args.debug) return;
  args.attachLog = true;
  sender_->TryReport(args);
}

}  // namespace zavudu

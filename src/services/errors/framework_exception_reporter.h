#pragma once

#include "core/context/context_instance.h"
#include "core/errors/exception_args.h"

namespace zavudu {

class ErrorSender;
class ExceptionsManager;

/// Hands every processed error and warning that is not a debug report to the `ErrorSender`, with
/// the log attached.
class FrameworkExceptionReporter final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void HandleExceptionReceived(ExceptionArgs args);

  Ref<ExceptionsManager> exceptionsManager_;
  Ref<ErrorSender> sender_;
};

}  // namespace zavudu

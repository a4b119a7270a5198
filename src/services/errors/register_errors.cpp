/*
 * Registers the error reporting switch and debug method by address, so changing the switch through
 * the registry changes the very static that `FrameworkExceptionReporter` reads for each record.
 */
#include "services/errors/register_errors.h"

#include "core/developer/debug_method.h"
#include "core/registry/type_registry.h"
#include "services/errors/error_developer_settings.h"
#include "services/errors/log_reporter_controller.h"

namespace zavudu {

void RegisterErrors(TypeRegistry& registry) {
  registry.AddSwitches(
      "ErrorReporterDeveloperSettings",
      {{"reportErrorsInEditor", &ErrorReporterDeveloperSettings::reportErrorsInEditor}});
  AddDebugMethod(registry, "LogReporterController.Report", &LogReporterController::Report);
}

}  // namespace zavudu

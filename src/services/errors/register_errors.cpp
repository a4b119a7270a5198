#include "services/errors/register_errors.h"

#include "core/registry/type_registry.h"
#include "services/errors/error_developer_settings.h"

namespace zavudu {

void RegisterErrors(TypeRegistry& registry) {
  registry.AddSwitches(
      "ErrorReporterDeveloperSettings",
      {{"reportErrorsInEditor", &ErrorReporterDeveloperSettings::reportErrorsInEditor}});
}

}  // namespace zavudu

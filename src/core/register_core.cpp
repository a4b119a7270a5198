/*
 * Announces the core's types, developer switches, debug methods and scene components to the
 * registries that look them up by name or type. Nothing here registers itself through a global
 * object, so none of it happens until the two functions at the end are called. They fill different
 * catalogues and neither calls the other, so startup needs both.
 */
#include "core/register_core.h"

#include "core/developer/debug_method.h"
#include "core/developer/vornhelm_utils_developer_settings.h"
#include "core/log/log_setup.h"
#include "core/registry/executor_addon.h"
#include "core/scene/look_at_constraint_source_finder.h"
#include "core/scene/markers.h"
#include "core/storage/local_data.h"
#include "core/time/engine_event_controller.h"
#include "core/time/time_manager.h"
#include "core/versions/deploy_loader_developer_settings.h"
#include "core/versions/version_util.h"
#include "engine/scene/component_catalog.h"
#include "foundation/numbers/reliable_float.h"

namespace zavudu {
namespace {

// Pairs each switch's name with the address of its flag. The names are typed by hand: renaming a
// flag breaks the build here, but its string stays as it was until it is changed too.
void RegisterSwitches(TypeRegistry& registry) {
  using Utils = VornhelmUtilsDeveloperSettings;
  registry.AddSwitches("VornhelmUtilsDeveloperSettings",
                       {{"singleSceneMode", &Utils::singleSceneMode},
                        {"logLazyInstantiation", &Utils::logLazyInstantiation},
                        {"localCulling", &Utils::localCulling}});

  using Logs = LogTargets;
  // Lists every flag of `LogTargets`; a new one has to be added by hand. `Log::Init` chooses
  // targets from these flags, so a switch must be set before that call to affect the choice.
  registry.AddSwitches("LogTargets",
                       {{"errorsOnlyConsole", &Logs::errorsOnlyConsole},
                        {"file", &Logs::file},
                        {"fullConsoleAsyncNoStack", &Logs::fullConsoleAsyncNoStack},
                        {"fullConsoleAsyncStack", &Logs::fullConsoleAsyncStack},
                        {"fullConsoleSync", &Logs::fullConsoleSync},
                        {"loopFile", &Logs::loopFile},
                        {"writeOnFocusFile", &Logs::writeOnFocusFile},
                        {"largeMessagesBuffer", &Logs::largeMessagesBuffer}},
                       10);

  using Deploy = DeployLoaderDeveloperSettings;
  // `OftenCheck` is the one name here with a capital first letter, and its string keeps it.
  registry.AddSwitches(
      "DeployLoaderDeveloperSettings",
      {{"skipServerMaintenanceCheckInEditor", &Deploy::skipServerMaintenanceCheckInEditor},
       {"debugServerMaintenance", &Deploy::debugServerMaintenance},
       {"debugServerTestMaintenance", &Deploy::debugServerTestMaintenance},
       {"offlineDeploy", &Deploy::offlineDeploy},
       {"lazyOnline", &Deploy::lazyOnline},
       {"useLocalDeployVersion", &Deploy::useLocalDeployVersion},
       {"asyncDeployParsing", &Deploy::asyncDeployParsing},
       {"syncDeployParsing", &Deploy::syncDeployParsing},
       {"internetNotReachable", &Deploy::internetNotReachable},
       {"lazyOnlineCritOnly", &Deploy::lazyOnlineCritOnly},
       {"OftenCheck", &Deploy::OftenCheck}});
}

// Gives each debug method a "Class.Method" name and, where it takes arguments, their names in the
// order of its parameters, as "a" and "b" for `PickNewTest`.
void RegisterMethods(TypeRegistry& registry) {
  AddDebugMethod(registry, "TimeManagerWithOffset.SetTimeOffset",
                 &TimeManagerWithOffset::SetTimeOffset, {"offset"});
  AddDebugMethod(registry, "LocalData.ClearLocalDataDebug", &LocalData::ClearLocalDataDebug);
  AddDebugMethod(registry, "ReliableFloat.TestParse", &ReliableFloat::TestParse, {"source"});
  AddDebugMethod(registry, "VersionUtil.StringToBundleCode", &VersionUtil::StringToBundleCode,
                 {"version"});
  AddDebugMethod(registry, "VersionUtil.PickNewTest", &VersionUtil::PickNewTest, {"a", "b"});
  AddDebugMethod(registry, "EngineEventController.ToggleIsPlaying",
                 &EngineEventController::ToggleIsPlaying);
}

}  // namespace

void RegisterCore(TypeRegistry& registry) {
  // Both type arguments are the class itself, so no separate interface is named for it.
  registry.Add<ExecutorAddon, ExecutorAddon>();
  RegisterSwitches(registry);
  RegisterMethods(registry);
}

void RegisterCoreComponents(engine::ComponentCatalog& catalog) {
  // One call takes all the component classes; a new one joins this list of template arguments.
  catalog.Add<HeadCollider, Identifier, LookAtConstraintSourceFinder>();
}

}  // namespace zavudu

#include "core/register_core.h"

#include "core/developer/debug_method.h"
#include "core/developer/vornhelm_utils_developer_settings.h"
#include "core/registry/executor_addon.h"
#include "core/time/engine_event_controller.h"
#include "core/time/time_manager.h"

namespace zavudu {
namespace {

void RegisterSwitches(TypeRegistry& registry) {
  using Utils = VornhelmUtilsDeveloperSettings;
  registry.AddSwitches("VornhelmUtilsDeveloperSettings",
                       {{"singleSceneMode", &Utils::singleSceneMode},
                        {"logLazyInstantiation", &Utils::logLazyInstantiation},
                        {"localCulling", &Utils::localCulling}});
}

void RegisterMethods(TypeRegistry& registry) {
  AddDebugMethod(registry, "TimeManagerWithOffset.SetTimeOffset",
                 &TimeManagerWithOffset::SetTimeOffset, {"offset"});
  AddDebugMethod(registry, "EngineEventController.ToggleIsPlaying",
                 &EngineEventController::ToggleIsPlaying);
}

}  // namespace

void RegisterCore(TypeRegistry& registry) {
  registry.Add<ExecutorAddon, ExecutorAddon>();
  RegisterSwitches(registry);
  RegisterMethods(registry);
}

}  // namespace zavudu
